import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// One assessment by its identifier: the spinner while it loads, the shared error screen on any
// failure, the question screen with the data.
Item {
    id: page

    property double assessmentId: 0

    objectName: "assessmentPage"

    readonly property AssessmentPageModel loader: AssessmentPageModel {
        assessmentId: page.assessmentId
    }

    StatusContent {
        anchors.fill: parent
        ready: page.loader.status === AsyncStatus.Ready
        failed: page.loader.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
        model: page.loader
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
        }
    }
}
