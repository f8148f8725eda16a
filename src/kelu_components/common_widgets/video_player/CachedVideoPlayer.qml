import QtQuick
import Kelu.Components

// A looping video with sound that plays the cached copy when there is one: VideoLoading while
// the cache is asked, then a KeluVideoPlayer for the URL and the entry (or none).
Item {
    id: root

    property string url

    objectName: "cachedVideoPlayer"
    implicitWidth: 300
    implicitHeight: 300

    CachedVideoPlayerViewModel {
        id: model

        url: root.url
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (model.status) {
            case AsyncStatus.Ready:
                return player;
            case AsyncStatus.Failed:
                return failure;
            default:
                return loading;
            }
        }
    }

    Component {
        id: loading

        VideoLoading {
        }
    }

    // Made elsewhere in a context of its own, which Qt 6.4 refuses to a bound
    // component: it reads outer ids unbound.
    Component {
        id: player

        KeluVideoPlayer {
            url: root.url // qmllint disable unqualified
            file: model.file // qmllint disable unqualified
        }
    }

    Component {
        id: failure

        Item {
            Text {
                anchors.centerIn: parent
                width: parent.width
                text: "Oops, something unexpected happened"
                font: KeluTheme.bodyMedium
                color: KeluTheme.bodyMediumColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
