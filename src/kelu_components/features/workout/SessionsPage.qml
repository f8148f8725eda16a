import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// The pre-made sessions: the placeholder while the lists load, the shared error screen on any
// failure, the lists when they are there.
Item {
    id: page

    objectName: "sessionsPage"

    readonly property SessionsViewModel sessions: SessionsViewModel {
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.sessions.status) {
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

        WorkoutPregeneratedLoading {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: content

        WorkoutPregeneratedContent {
            model: page.sessions // qmllint disable unqualified
        }
    }
}
