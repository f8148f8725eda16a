import QtQuick
import Kelu.Components
import Kelu.Features.Prescription
import Kelu.Features.Relief

// A prescription step: the prescription screen without a position, whose end and next button
// move the flow on.
Item {
    id: root

    required property ReliefFlowViewModel model
    readonly property double prescribedExerciseId: model.pageId

    readonly property PrescribedExerciseViewModel exercise: PrescribedExerciseViewModel {
        prescribedExerciseId: root.prescribedExerciseId
    }

    objectName: "reliefPrescription"

    StatusContent {
        anchors.fill: parent
        ready: root.exercise.status === AsyncStatus.Ready
        failed: root.exercise.status === AsyncStatus.Failed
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
            exercise: root.exercise // qmllint disable unqualified
            hasCustomAction: true
            onCustomAction: root.model.moveOn() // qmllint disable unqualified
        }
    }
}
