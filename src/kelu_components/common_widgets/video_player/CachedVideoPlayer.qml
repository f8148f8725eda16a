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

    Component {
        id: player

        KeluVideoPlayer {
            url: root.url
            file: model.file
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
