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
        model: page.healthScore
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

    Component {
        id: content

        HealthScoreScreenContent {
        }
    }
}
