import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// Before an entry: the count-down ("get ready" before the first, "take a rest" before the
// others), the exercise that comes next and its muted looping preview.
Rectangle {
    id: root

    required property SessionExercisesViewModel session
    readonly property alias model: comingUpModel

    objectName: "workoutSessionComingUpScreen"
    color: KeluTheme.keluBeige

    WorkoutSessionComingUpModel {
        id: comingUpModel
    }

    Flickable {
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: column.implicitHeight + 96 + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            y: 96
            x: 20
            width: parent.width - 40
            spacing: 24

            SessionCountdownRow {
                anchors.horizontalCenter: parent.horizontalCenter
                label: comingUpModel.countdownLabel
                timerText: comingUpModel.timerText
                onBack: comingUpModel.tapBack()
                onNext: comingUpModel.tapNext()
            }

            Column {
                width: parent.width
                spacing: 4

                Text {
                    width: parent.width
                    text: "NEXT EXERCISE"
                    font: KeluTheme.labelSmall
                    color: KeluTheme.keluNavy
                    horizontalAlignment: Text.AlignHCenter
                }

                Text {
                    objectName: "comingUpExerciseName"
                    width: parent.width
                    text: root.session.exerciseName
                    font: KeluTheme.headlineMedium
                    color: KeluTheme.keluNavy
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            RoundedContainer {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 350)
                height: width
                tappable: false
                clipContent: true

                CachedVideoPlayerWidget {
                    objectName: "comingUpPreview"
                    anchors.fill: parent
                    url: root.session.exerciseVideoUrl
                }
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
