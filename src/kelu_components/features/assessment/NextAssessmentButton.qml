import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// "Continue" to the next assessment of the same category, when there is one: counts a started
// assessment, closes the dialog (continued()) and opens the next one in place of this page.
KeluFilledButton {
    id: root

    property double assessmentId: 0

    signal continued

    objectName: "nextAssessmentButton"
    visible: next.hasNext
    text: "Continue"
    onClicked: {
        root.continued();
        next.openNext();
    }

    NextAssessmentModel {
        id: next

        assessmentId: root.assessmentId
    }
}
