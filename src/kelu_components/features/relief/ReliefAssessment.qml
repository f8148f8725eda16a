import QtQuick
import Kelu.Components
import Kelu.Features.Assessment
import Kelu.Features.Relief

// An assessment step: the question screen whose confirm hands its answers to the flow instead
// of submitting them.
Item {
    id: root

    required property ReliefFlowViewModel model
    readonly property double assessmentId: model.pageId

    objectName: "reliefAssessment"

    readonly property AssessmentPageModel loader: AssessmentPageModel {
        assessmentId: root.assessmentId
    }

    StatusContent {
        anchors.fill: parent
        ready: root.loader.status === AsyncStatus.Ready
        failed: root.loader.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
        model: root.loader
    }

    Component {
        id: loading

        AssessmentLoading {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: content

        AssessmentContent {
            customAction: values => root.model.submitAnswers(values)
        }
    }
}
