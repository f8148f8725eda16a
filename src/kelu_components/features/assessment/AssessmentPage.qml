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
        assessmentId: page.assessmentId // qmllint disable
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.loader.status) {
            case AsyncStatus.Failed:
                return errorScreen;
            case AsyncStatus.Ready:
                return content;
            default:
                return loading;
            }
        }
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
            assessment: page.loader.assessment // qmllint disable unqualified
        }
    }
}
