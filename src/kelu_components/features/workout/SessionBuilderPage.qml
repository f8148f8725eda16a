import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// The session builder: the placeholder while the questions load, the shared error screen on
// any failure, the questions when they are there.
Item {
    id: page

    objectName: "sessionBuilderPage"

    readonly property SessionBuilderViewModel builder: SessionBuilderViewModel {
    }

    StatusContent {
        anchors.fill: parent
        ready: page.builder.status === AsyncStatus.Ready
        failed: page.builder.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: input
        model: page.builder
    }

    Component {
        id: loading

        SessionBuilderLoading {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: input

        SessionBuilderInput {
        }
    }
}
