import QtQuick
import Kelu.Components
import Kelu.Features.Prescription
import Kelu.Features.Relief

// A prescription step: the prescription page without a position, whose end and next button
// move the flow on.
PrescriptionPage {
    id: root

    required property ReliefFlowViewModel model

    objectName: "reliefPrescription"
    prescribedExerciseId: model.pageId
    hasCustomAction: true
    onCustomAction: root.model.moveOn()
}
