import QtQuick
import QtQuick.Controls.Basic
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

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: content.height + 120
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            x: 20
            width: scroller.width - 40
            spacing: 12
            visible: details.ready

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: details.areaOfBody
                font: KeluTheme.labelMedium
                color: KeluTheme.keluNavy
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: details.name
                font: KeluTheme.headlineMedium
                color: KeluTheme.keluNavy
                wrapMode: Text.WordWrap
            }

            Grid {
                id: cards

                readonly property real cardWidth: (width - columnSpacing) / 2

                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: [{
                            "name": "durationCard",
                            "icon": "assets/clock_icon.svg",
                            "label": details.durationText
                        }, {
                            "name": "exercisesCard",
                            "icon": "assets/stat_icon.svg",
                            "label": details.exercisesText
                        }, {
                            "name": "modalityCard",
                            "icon": "assets/type_icon.svg",
                            "label": details.modality
                        }, {
                            "name": "equipmentCard",
                            "icon": "assets/weight_icon.svg",
                            "label": details.equipmentText
                        }]

                    delegate: RoundedContainer {
                        required property var modelData

                        objectName: modelData.name
                        width: cards.cardWidth // qmllint disable unqualified
                        height: Math.max(56, label.implicitHeight + 24)
                        padding: 12
                        tappable: false
                        borderRadius: KeluTheme.smallRadius

                        IconLabel {
                            id: label

                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            asset: modelData.icon // qmllint disable unqualified
                            label: modelData.label // qmllint disable unqualified
                            iconSize: 24
                        }
                    }
                }
            }

            Text {
                width: parent.width
                text: details.description
                font: KeluTheme.bodyMedium
                color: KeluTheme.bodyMediumColor
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: details.blocks

                delegate: Column {
                    id: block

                    required property var modelData

                    width: content.width // qmllint disable unqualified
                    spacing: 8

                    Text {
                        topPadding: 8
                        text: block.modelData.name
                        font: KeluTheme.titleLarge
                        color: KeluTheme.keluNavy
                    }

                    Repeater {
                        model: block.modelData.exercises

                        delegate: ListItemExercise {
                            required property var modelData

                            width: block.width // qmllint disable unqualified
                            title: modelData.name
                            imageUrl: modelData.imageUrl
                            onPressed: {
                                info.exerciseName = modelData.name; // qmllint disable unqualified
                                info.videoUrl = modelData.videoUrl;
                                info.show();
                            }
                        }
                    }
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

            Loader {
                width: parent.width
                height: 260
                active: info.opened && info.videoUrl !== ""

                sourceComponent: CachedVideoPlayerWidget {
                    url: info.videoUrl // qmllint disable unqualified
                    height: 260
                }
            }
        }
    }
}
