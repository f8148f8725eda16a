import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.ExercisePlayer

// The exercise player as the prescription screen lays it out, on the light prescription colour:
// the back button, a card of "PRESCRIPTION" over `title`, and the sound and cue-list buttons at
// the top; the timer, the video and the controls scrolling under them; the powered-by bar.
KeluScaffold {
    id: root

    required property ExercisePlayer player
    property string title

    backgroundColor: KeluTheme.prescriptionsLight
    contentTopPadding: 150
    // Over a playing video, whose every frame redraws the screen.
    cacheBars: true

    appBar: RowLayout {
        spacing: 12

        CustomBackButton {
            Layout.alignment: Qt.AlignTop
        }

        RoundedContainer {
            objectName: "prescriptionTitleCard"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            padding: 12
            tappable: false

            Column {
                width: parent.width
                spacing: 2

                Text {
                    width: parent.width
                    text: "PRESCRIPTION"
                    font: KeluTheme.labelMedium
                    color: KeluTheme.prescriptions
                    horizontalAlignment: Text.AlignHCenter
                }

                Text {
                    width: parent.width
                    text: root.title
                    font: KeluTheme.headlineMedium
                    color: KeluTheme.headlineMediumColor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }
        }

        Column {
            Layout.alignment: Qt.AlignTop
            spacing: 8

            ExerciseSoundButton {
                player: root.player
            }

            ExerciseCueListButton {
                player: root.player
            }
        }
    }

    bottomBar: PoweredByBottom {
        backgroundColor: "white"
    }

    Flickable {
        id: body

        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        contentHeight: view.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ExerciseView {
            id: view

            width: parent.width
            player: root.player
            // A tall video would push the controls below the fold; the whole player stays in
            // sight.
            videoMaxHeight: Math.max(200, body.height - 200)
        }
    }
}
