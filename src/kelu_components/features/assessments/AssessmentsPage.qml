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

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.catalogue.phase) {
            case AssessmentsViewModel.Failed:
                return errorScreen;
            case AssessmentsViewModel.Ready:
                return content;
            default:
                return loading;
            }
        }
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
            model: page.catalogue // qmllint disable unqualified
        }
    }
}
