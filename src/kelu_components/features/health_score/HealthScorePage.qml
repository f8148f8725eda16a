import QtQuick
import Kelu.Components
import Kelu.Features.HealthScore

// The user's movement-health score and flagged body segments: the placeholder while loading,
// the shared error screen on any failure, the content with the data.
Item {
    id: page

    objectName: "healthScorePage"

    readonly property HealthScoreViewModel healthScore: HealthScoreViewModel {
    }

    StatusContent {
        anchors.fill: parent
        ready: page.healthScore.status === AsyncStatus.Ready
        failed: page.healthScore.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
    }

    Component {
        id: loading

        HealthScoreScreenLoading {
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

        HealthScoreScreenContent {
            model: page.healthScore // qmllint disable unqualified
        }
    }
}
