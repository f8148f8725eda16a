import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.ExercisePlayer
import Kelu.Features.Prescription

// The exercise playing: the title card between the back button and the sound and cue-list
// buttons, the timer, the video and the controls; its end opens the get-ready preview of the
// next prescription (or runs the custom action).
KeluScaffold {
    id: root

    required property PrescribedExerciseViewModel exercise
    property string cachedFile
    property int index: -1
    property bool hasCustomAction: false

    signal customAction

    objectName: "prescriptionContent"
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: height
    contentTopPadding: 150

    PrescriptionContentViewModel {
        id: content

        prescribedExerciseId: root.exercise.prescribedExerciseId
        index: root.index
        hasCustomAction: root.hasCustomAction
        onCustomAction: root.customAction()
    }

    ExercisePlayer {
        id: player

        host: ExercisePlayer.Prescription
        media.durationSeconds: root.exercise.durationSeconds
        media.videoUrl: root.exercise.videoUrl
        media.nameClipUrl: root.exercise.nameClipUrl
        media.formTipsClipUrl: root.exercise.formTipsClipUrl
        media.cueTexts: root.exercise.cueTexts
        media.cachedFile: root.cachedFile
        hasPreviousItem: content.hasPrevious
        onEnded: content.end()
        onPreviousRequested: content.goToPrevious()
    }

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
                    text: root.exercise.name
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
                player: player
            }

            ExerciseCueListButton {
                player: player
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
            player: player
            videoMaxHeight: Math.max(200, body.height - 200)
        }
    }

    PrescriptionPreviewDialog {
        model: content
        host: root
    }
}
