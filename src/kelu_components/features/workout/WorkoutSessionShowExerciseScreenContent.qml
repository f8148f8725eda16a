import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.ExercisePlayer
import Kelu.Features.Workout

// One entry of the session: the exercise player in its workout form, the block's name, the move
// counter, and the leave dialog behind the back arrow.
KeluScaffold {
    id: root

    required property SessionExercisesViewModel session
    // The media cache's copy of the video; empty to stream it.
    property string file
    readonly property alias model: exerciseModel
    readonly property alias player: player

    objectName: "workoutSessionShowExerciseScreenContent"
    backgroundColor: "white"
    contentTopPadding: 100
    // Over a playing video, whose every frame redraws the screen.
    cacheBars: true

    ExercisePlayer {
        id: player

        host: ExercisePlayer.Workout
        media.durationSeconds: root.session.exerciseDuration
        media.videoUrl: root.session.exerciseVideoUrl
        media.nameClipUrl: root.session.exerciseAudioNameUrl
        media.formTipsClipUrl: root.session.exerciseAudioCueUrl
        media.cueTexts: root.session.exerciseCues
        media.cachedFile: root.file
        hasPreviousItem: exerciseModel.hasPreviousItem
    }

    WorkoutSessionShowExerciseModel {
        id: exerciseModel

        player: player
        screenHeight: root.height
    }

    appBar: RowLayout {
        spacing: 12

        RoundedButton {
            objectName: "sessionExerciseBackButton"
            Layout.alignment: Qt.AlignTop
            source: "assets/icon_arrow_back.svg"
            foregroundColor: KeluTheme.iconsColor
            accessibleName: "Back"
            onTap: exerciseModel.tapBack()
        }

        Text {
            objectName: "sessionBlockName"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.session.currentBlocName.toUpperCase()
            font: KeluTheme.bodyMedium
            color: KeluTheme.bodyMediumColor
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        Column {
            Layout.alignment: Qt.AlignTop
            spacing: 8

            ExerciseSoundButton {
                player: player
            }

            ExerciseCueListButton {
                player: player
            }
        }
    }

    Flickable {
        id: content

        readonly property real bottomMargin: 24

        anchors.fill: parent
        contentHeight: column.implicitHeight + bottomMargin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: 20
            width: parent.width - 40
            spacing: 12

            Text {
                id: exerciseName

                objectName: "sessionExerciseName"
                width: parent.width
                text: root.session.exerciseName
                font: KeluTheme.headlineMedium
                color: KeluTheme.keluNavy
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            ExerciseView {
                width: parent.width
                player: player
                videoBoxSize: exerciseModel.videoBoxSize
                // The cue texts and controls at the bottom of the screen, when there is room.
                minimumHeight: content.height - content.bottomMargin - exerciseName.height - column.spacing
                spinnerWhileLoading: false
                // Made by the view's loader in a context of its own, which Qt 6.4 refuses to a
                // bound component: it reads outer ids unbound.
                controlsHeader: RowLayout {
                    IconLabel {
                        objectName: "sessionModality"
                        asset: "assets/type_icon.svg"
                        label: root.session.workoutModality // qmllint disable unqualified
                        iconSize: 28
                        useTextStyleBodyLarge: true
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    IconLabel {
                        objectName: "sessionMoveCounter"
                        asset: "assets/stat_icon.svg"
                        label: exerciseModel.moveLabel // qmllint disable unqualified
                        iconSize: 28
                        useTextStyleBodyLarge: true
                    }
                }
            }
        }
    }

    KeluDialog {
        id: leaveDialog

        objectName: "sessionLeaveDialog"
        closeAction: () => exerciseModel.closeLeaveDialog()

        AlertDialogView {
            title: "Leave without finishing?"
            content: "If you leave now, this session won't be saved."
            confirmText: "Stay and Finish"
            cancelText: "Leave Anyway"
            colorActions: KeluTheme.session
            onConfirm: exerciseModel.stayAndFinish()
            onCancel: exerciseModel.leaveAnyway()
        }

        Connections {
            function onLeaveDialogOpenChanged() {
                if (exerciseModel.leaveDialogOpen)
                    leaveDialog.show();
                else
                    leaveDialog.finish();
            }

            target: exerciseModel
        }
    }
}
