import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// The celebration of a submitted assessment: its label, its video in the card, "Continue" to
// the next assessment and "See All Assessments".
CompletionDialog {
    id: root

    property double assessmentId: 0
    property string videoUrl

    contentName: "assessmentCompleteDialog"
    clipCard: true
    card: CachedVideoPlayer {
        anchors.fill: parent
        url: root.opened ? root.videoUrl : ""
    }
    actions: NextAssessmentButton {
        assessmentId: root.assessmentId
        onContinued: root.close()
    }
}
