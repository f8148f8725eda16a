import QtQuick
import Kelu.Components
import Kelu.Features.ExercisePlayer
import Kelu.Features.Prescription

// The exercise playing: the title card between the back button and the sound and cue-list
// buttons, the timer, the video and the controls; its end opens the get-ready preview of the
// next prescription (or runs the custom action).
PrescriptionPlayerLayout {
    id: root

    // The exercise, its position, its custom action and its video's cache entry.
    required property PrescriptionParameters model
    readonly property PrescribedExerciseViewModel exercise: model.exercise

    objectName: "prescriptionContent"
    heightTop: height
    title: root.exercise.name

    player: ExercisePlayer {
        host: ExercisePlayer.Prescription
        media.durationSeconds: root.exercise.durationSeconds
        media.videoUrl: root.exercise.videoUrl
        media.nameClipUrl: root.exercise.nameClipUrl
        media.formTipsClipUrl: root.exercise.formTipsClipUrl
        media.cueTexts: root.exercise.cueTexts
        media.cachedFile: root.model.cachedFile
        hasPreviousItem: content.hasPrevious
        onEnded: content.end()
        onPreviousRequested: content.goToPrevious()
    }

    PrescriptionContentViewModel {
        id: content

        prescribedExerciseId: root.exercise.prescribedExerciseId
        index: root.model.index
        hasCustomAction: root.model.hasCustomAction
        onCustomAction: root.model.customAction()
    }

    PrescriptionPreviewDialog {
        model: content
        host: root
    }
}
