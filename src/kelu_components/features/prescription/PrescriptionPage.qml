import QtQuick
import Kelu.Components
import Kelu.Features.Prescription

// One prescribed exercise, fetched afresh for this page: the placeholder while loading, the
// shared error screen on failure, the prescription screen with the exercise. The relief flow
// shows it as a step, with a custom action in place of the next prescription.
Item {
    id: page

    // 64-bit: a double holds it exactly (an int would cut it to 32 bits).
    property double prescribedExerciseId
    // The prescription position in the list; below 0 when there is none.
    property int index: -1
    // The end of the exercise and the next button run customAction() instead of offering the
    // next prescription.
    property bool hasCustomAction: false

    readonly property PrescribedExerciseViewModel exercise: PrescribedExerciseViewModel {
        prescribedExerciseId: page.prescribedExerciseId
    }
    readonly property PrescriptionParameters parameters: PrescriptionParameters {
        exercise: page.exercise
        index: page.index
        hasCustomAction: page.hasCustomAction
        onCustomAction: page.customAction()
    }

    readonly property bool opaque: content.opaque

    signal customAction

    objectName: "prescriptionPage"

    StatusContent {
        id: content

        anchors.fill: parent
        ready: page.exercise.status === AsyncStatus.Ready
        failed: page.exercise.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: screen
        model: page.parameters
    }

    Component {
        id: loading

        PrescriptionLoading {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: screen

        PrescriptionScreen {
        }
    }
}
