pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// The overview of the loaded workout: area and name, four information cards, the description,
// the blocks with their exercises (each with an info dialog holding its video), "Get Started".
KeluScaffold {
    id: page

    objectName: "sessionDetailsPage"
    backgroundColor: KeluTheme.sessionLight
    heightTop: 200
    contentTopPadding: 100

    SessionDetailsViewModel {
        id: details
    }

    appBar: Item {
        implicitHeight: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    floatingActionButton: KeluFilledButton {
        objectName: "getStartedButton"
        text: "Get Started"
        backgroundColor: KeluTheme.session
        enabled: details.ready
        onClicked: details.getStarted()
    }

    // One row per exercise (and per empty block), made as it comes into view and reused; the
    // top part and each block's name belong to the row under them (Qt 6.4 makes no header
    // from a bound component). The bottom margin keeps the last row clear of "Get Started".
    ListView {
        id: scroller

        objectName: "sessionDetailsList"
        anchors.fill: parent
        leftMargin: 20
        rightMargin: 20
        bottomMargin: 120
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        visible: details.ready
        model: details.rows

        delegate: Column {
            id: row

            required property int index
            required property bool opensBlock
            required property string heading
            required property bool hasExercise
            required property string exerciseName
            required property string imageUrl
            required property string videoUrl

            width: scroller.width - 40
            topPadding: row.index === 0 ? 0 : row.opensBlock ? 12 : 8

            SessionDetailsIntro {
                width: parent.width
                bottomPadding: row.opensBlock || row.hasExercise ? 12 : 0
                visible: row.index === 0
                overview: details
            }

            Text {
                visible: row.opensBlock
                topPadding: 8
                text: row.heading
                font: KeluTheme.titleLarge
                color: KeluTheme.keluNavy
            }

            Item {
                width: 1
                height: 8
                visible: row.opensBlock && row.hasExercise
            }

            ListItemExercise {
                width: parent.width
                visible: row.hasExercise
                title: row.exerciseName
                imageUrl: row.imageUrl
                onPressed: {
                    info.exerciseName = row.exerciseName;
                    info.videoUrl = row.videoUrl;
                    info.show();
                }
            }
        }
    }

    KeluDialog {
        id: info

        property string exerciseName
        property string videoUrl

        objectName: "exerciseInfoDialog"

        Column {
            spacing: 12

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: info.exerciseName
                font: KeluTheme.titleLarge
                color: KeluTheme.keluNavy
                wrapMode: Text.WordWrap
            }

            // The video only while the dialog is open. A repeater, not a loader: Qt 6.4's
            // loader gives what it makes a context of its own, which a bound component refuses.
            Item {
                width: parent.width
                height: 260

                Repeater {
                    model: info.opened && info.videoUrl !== "" ? 1 : 0

                    delegate: CachedVideoPlayerWidget {
                        anchors.fill: parent
                        url: info.videoUrl
                    }
                }
            }
        }
    }
}
