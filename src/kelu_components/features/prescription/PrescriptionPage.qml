import QtQuick
import Kelu.Components
import Kelu.Features.Prescription

// One prescribed exercise, fetched afresh for this page: the placeholder while loading, the
// shared error screen on failure, the prescription screen with the exercise.
Item {
    id: page

    // 64-bit: a double holds it exactly (an int would cut it to 32 bits).
    property double prescribedExerciseId
    // The prescription position in the list; below 0 when there is none.
    property int index: -1

    readonly property PrescribedExerciseViewModel exercise: PrescribedExerciseViewModel {
        prescribedExerciseId: page.prescribedExerciseId
    }

    objectName: "prescriptionPage"

    StatusContent {
        anchors.fill: parent
        ready: page.exercise.status === AsyncStatus.Ready
        failed: page.exercise.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: screen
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
            exercise: page.exercise // qmllint disable unqualified
            index: page.index // qmllint disable unqualified
        }
    }
}
