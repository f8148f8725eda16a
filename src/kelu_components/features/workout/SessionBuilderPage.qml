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

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.builder.status) {
            case AsyncStatus.Failed:
                return errorScreen;
            case AsyncStatus.Ready:
                return input;
            default:
                return loading;
            }
        }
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
            model: page.builder // qmllint disable unqualified
        }
    }
}
