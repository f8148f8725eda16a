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

    StatusContent {
        anchors.fill: parent
        ready: page.sessions.status === AsyncStatus.Ready
        failed: page.sessions.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
        model: page.sessions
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
        }
    }
}
