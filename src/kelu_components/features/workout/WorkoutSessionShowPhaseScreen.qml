import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// Before a block: the count-down "starting in" and the block's card.
Rectangle {
    id: root

    required property SessionExercisesViewModel session
    readonly property alias model: phaseModel

    objectName: "workoutSessionShowPhaseScreen"
    color: KeluTheme.keluBeige

    WorkoutSessionShowPhaseModel {
        id: phaseModel
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 96
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 40

        SessionCountdownRow {
            anchors.horizontalCenter: parent.horizontalCenter
            label: "STARTING IN"
            timerText: phaseModel.timerText
            onBack: phaseModel.tapBack()
            onNext: phaseModel.tapNext()
        }

        RoundedContainer {
            width: parent.width
            padding: 24
            tappable: false

            Column {
                width: parent.width
                spacing: 8

                Text {
                    objectName: "phaseLabel"
                    width: parent.width
                    text: phaseModel.phaseLabel
                    font: KeluTheme.labelSmall
                    color: KeluTheme.labelSmallColor
                    horizontalAlignment: Text.AlignHCenter
                }

                Text {
                    objectName: "phaseBlockName"
                    width: parent.width
                    text: phaseModel.blockTitle
                    font: KeluTheme.headlineMedium
                    color: KeluTheme.keluNavy
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    PoweredByBottom {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        backgroundColor: KeluTheme.keluBeige
    }
}
