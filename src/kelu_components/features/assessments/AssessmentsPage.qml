import QtQuick
import Kelu.Components
import Kelu.Features.Assessments

// The assessment catalogue: the placeholder while it loads, the shared error screen on any
// failure, the list with the data.
Item {
    id: page

    objectName: "assessmentsPage"

    readonly property AssessmentsViewModel catalogue: AssessmentsViewModel {
    }

    StatusContent {
        anchors.fill: parent
        ready: page.catalogue.status === AsyncStatus.Ready
        failed: page.catalogue.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
        model: page.catalogue
    }

    Component {
        id: loading

        AssessmentsLoadingList {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: content

        AssessmentsContentList {
        }
    }
}
