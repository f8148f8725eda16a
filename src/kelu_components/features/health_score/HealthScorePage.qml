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

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.healthScore.status) {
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
