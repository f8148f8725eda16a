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
        model: page.prescriptions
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
        }
    }
}
