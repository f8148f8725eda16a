import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// The end of a session: the workout's name over "Complete" and the four summary tiles. Close
// leaves the session and the overview.
Rectangle {
    id: root

    required property SessionExercisesViewModel session
    readonly property alias model: completeModel

    objectName: "workoutSessionCompleteScreen"
    color: KeluTheme.keluBeige

    WorkoutSessionCompleteModel {
        id: completeModel
    }

    Flickable {
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: column.implicitHeight + 56 + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            y: 56
            x: 20
            width: parent.width - 40
            spacing: 16

            Item {
                width: parent.width
                height: close.height

                RoundedButton {
                    id: close

                    objectName: "sessionCompleteClose"
                    anchors.right: parent.right
                    source: "assets/icon_close.svg"
                    foregroundColor: KeluTheme.iconsColor
                    accessibleName: "Close"
                    onTap: completeModel.tapClose()
                }
            }

            RoundedContainer {
                width: parent.width
                padding: 24
                tappable: false

                Column {
                    width: parent.width
                    spacing: 6

                    Text {
                        objectName: "sessionCompleteWorkoutName"
                        width: parent.width
                        text: completeModel.title
                        font: KeluTheme.labelSmall
                        color: KeluTheme.keluNavy
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    Text {
                        width: parent.width
                        text: "Complete"
                        font: KeluTheme.headlineLarge
                        color: KeluTheme.keluNavy
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            CardListTile {
                objectName: "sessionCompleteTime"
                width: parent.width
                iconPath: "assets/clock_icon.svg"
                title: "Time"
                subtitle: completeModel.timeText
                isComplete: true
            }

            CardListTile {
                objectName: "sessionCompleteExercises"
                width: parent.width
                iconPath: "assets/stat_icon.svg"
                title: "Exercises"
                subtitle: completeModel.exercisesText
                isComplete: true
            }

            CardListTile {
                objectName: "sessionCompleteBodyArea"
                width: parent.width
                iconPath: "assets/icon_body.svg"
                title: "Body Area"
                subtitle: completeModel.areaOfBody
                isComplete: true
            }

            CardListTile {
                objectName: "sessionCompleteFocus"
                width: parent.width
                iconPath: "assets/type_icon.svg"
                title: "Focus"
                subtitle: completeModel.modality
                isComplete: true
            }
        }
    }

    PoweredByBottom {
        id: footer

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        backgroundColor: KeluTheme.keluBeige
    }
}
