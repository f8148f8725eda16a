import QtQuick
import Kelu.Components
import Kelu.Features.Prescriptions

// The exercises prescribed for each body segment: the placeholder while loading, the shared
// error screen on any failure, the list with the data.
Item {
    id: page

    readonly property PrescriptionsViewModel prescriptions: PrescriptionsViewModel {
    }

    objectName: "prescriptionsPage"

    StatusContent {
        anchors.fill: parent
        ready: page.prescriptions.status === AsyncStatus.Ready
        failed: page.prescriptions.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
    }

    Component {
        id: loading

        PrescriptionsLoadingList {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: content

        PrescriptionsContentList {
            // Qt 6.4's Loader cannot make a bound component, so the page's id is unqualified.
            sections: page.prescriptions.sections // qmllint disable unqualified
            onOpen: (prescribedExerciseId, position) => page.prescriptions.open(prescribedExerciseId, position)
        }
    }
}
