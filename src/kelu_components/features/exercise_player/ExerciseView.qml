import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components
import Kelu.Features.ExercisePlayer

// The exercise player's part of a screen: the timer (collapsing while the cue texts are shown),
// the video, and the cross-fade between the cue texts and the controls. The host places the
// sound and cue-list buttons (ExerciseSoundButton, ExerciseCueListButton) in its app bar.
Item {
    id: root

    required property ExercisePlayer player
    // 0: the video across the width at its own aspect ratio; otherwise a square box this size.
    property real videoBoxSize: 0
    // Without a square box: when above 0, a taller video is fitted into this height instead.
    property real videoMaxHeight: 0
    // A spinner while the video is not ready (the prescription screen shows one).
    property bool spinnerWhileLoading: true
    // Shown above the controls bar (the workout screen's move counter).
    property Component controlsHeader: null
    property real cuesMaxHeight: 240
    property real spacing: 16
    // When above 0, the view is at least this high and the cue texts and controls sit at its
    // bottom (the workout screen keeps them at the bottom of the screen).
    property real minimumHeight: 0

    objectName: "exerciseView"
    implicitWidth: 390
    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: parent.width
        spacing: root.spacing

        Item {
            id: timerBox

            objectName: "exerciseTimerBox"
            width: parent.width
            height: root.player.showCues ? 0 : timerText.implicitHeight
            clip: true

            Behavior on height  {
                NumberAnimation {
                    duration: root.player.animationDuration
                    easing.type: Easing.InOutQuad
                }
            }

            Text {
                id: timerText

                objectName: "exerciseTimerText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.player.timerText
                font: KeluTheme.displayMedium
                color: root.player.timerColor
            }
        }

        Item {
            id: videoBox

            width: parent.width
            height: root.videoBoxSize > 0 ? root.videoBoxSize : (root.player.videoReady ? video.height : 220)

            VideoView {
                id: video

                objectName: "exerciseVideo"
                width: root.videoBoxSize > 0 ? root.videoBoxSize : parent.width
                height: root.videoBoxSize > 0 ? root.videoBoxSize : (root.videoMaxHeight > 0 ? Math.round(Math.min(implicitHeight, root.videoMaxHeight)) : Math.round(implicitHeight))
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.player.videoReady
                controller: root.player.videoController
            }

            BusyIndicator {
                objectName: "exerciseVideoSpinner"
                anchors.centerIn: parent
                visible: root.spinnerWhileLoading && !root.player.videoReady
                running: visible
            }
        }

        Item {
            objectName: "exerciseBottomSpacer"
            width: parent.width
            height: root.minimumHeight > 0 ? Math.max(0, root.minimumHeight - timerBox.height - videoBox.height - fade.height - 3 * root.spacing) : 0
            visible: root.minimumHeight > 0
        }

        Item {
            id: fade

            width: parent.width
            height: root.player.showCues ? cues.height : controls.implicitHeight

            Behavior on height  {
                NumberAnimation {
                    duration: root.player.animationDuration
                    easing.type: Easing.InOutQuad
                }
            }

            InstructionsList {
                id: cues

                objectName: "exerciseCues"
                width: parent.width
                height: Math.min(contentHeight, root.cuesMaxHeight)
                rows: root.player.cues
                indicatorColor: root.player.cueIndicatorColor
                opacity: root.player.showCues ? 1 : 0
                visible: count > 0 && opacity > 0

                Behavior on opacity  {
                    NumberAnimation {
                        duration: root.player.animationDuration
                    }
                }
            }

            Column {
                id: controls

                width: parent.width
                spacing: 12
                opacity: root.player.showCues ? 0 : 1
                visible: opacity > 0

                Behavior on opacity  {
                    NumberAnimation {
                        duration: root.player.animationDuration
                    }
                }

                Loader {
                    width: parent.width
                    active: root.controlsHeader !== null
                    sourceComponent: root.controlsHeader
                }

                VideoPlayerControls {
                    width: parent.width
                    isPlaying: root.player.running
                    onTapPrevious: root.player.tapPrevious()
                    onDoubleTapPrevious: root.player.doubleTapPrevious()
                    onTapPlay: root.player.tapPlayPause()
                    onTapForward: root.player.tapNext()
                }
            }
        }
    }

    ExerciseAudioSettingsDialog {
        player: root.player
    }
}
