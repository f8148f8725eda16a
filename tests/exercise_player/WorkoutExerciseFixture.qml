import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.ExercisePlayer

// The player as the workout exercise screen lays it out, for the screen test.
KeluScaffold {
    id: root

    property string base
    // The stored copy of the video, when the test has put one in the cache.
    property string file
    property bool hasPreviousItem: true
    property alias player: player

    backgroundColor: "white"
    contentTopPadding: 100

    ExercisePlayer {
        id: player

        host: ExercisePlayer.Workout
        media.durationSeconds: 30
        media.videoUrl: root.base + "/media/squat.mp4"
        media.nameClipUrl: root.base + "/media/squat-name.mp3"
        media.formTipsClipUrl: root.base + "/media/squat-tip.mp3"
        media.cachedFile: root.file
        media.cueTexts: ["Feet shoulder-width apart", "Sit back into your hips", "Keep your chest up"]
        hasPreviousItem: root.hasPreviousItem
    }

    appBar: RowLayout {
        CustomBackButton {
        }

        Text {
            Layout.fillWidth: true
            text: "MAIN SET"
            font: KeluTheme.bodyMedium
            horizontalAlignment: Text.AlignHCenter
        }

        Column {
            spacing: 8

            ExerciseSoundButton {
                player: player
            }

            ExerciseCueListButton {
                player: player
            }
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Text {
            width: parent.width
            text: "Bodyweight Squat"
            font: KeluTheme.headlineMedium
            color: KeluTheme.keluNavy
            horizontalAlignment: Text.AlignHCenter
        }

        ExerciseView {
            width: parent.width
            player: player
            videoBoxSize: 375
            spinnerWhileLoading: false
            controlsHeader: RowLayout {
                Text {
                    text: "Strength"
                    font: KeluTheme.bodyLarge
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    text: "Move 2 of 5"
                    font: KeluTheme.bodyLarge
                }
            }
        }
    }
}
