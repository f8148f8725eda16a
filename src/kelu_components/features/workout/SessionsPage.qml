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

    // Made elsewhere in a context of its own, which Qt 6.4 refuses to a bound
    // component: it reads outer ids unbound.
    Component {
        id: content

        WorkoutPregeneratedContent {
            model: page.sessions // qmllint disable unqualified
        }
    }
}
