import QtQuick
import Kelu.Components

// A looping video with sound that plays the cached copy when there is one: VideoLoading while
// the cache is asked, then a KeluVideoPlayer for the URL and the entry (or none), made a little
// in each frame under the placeholder.
Item {
    id: root

    property string url

    objectName: "cachedVideoPlayer"
    implicitWidth: 300
    implicitHeight: 300

    readonly property CachedVideoPlayerViewModel cached: CachedVideoPlayerViewModel {
        url: root.url
    }

    StatusContent {
        anchors.fill: parent
        ready: root.cached.status === AsyncStatus.Ready
        failed: root.cached.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: failure
        readyScreen: player
        model: root.cached
    }

    Component {
        id: loading

        VideoLoading {
        }
    }

    Component {
        id: player

        KeluVideoPlayer {
            id: video

            required property CachedVideoPlayerViewModel model

            url: video.model.url
            file: video.model.file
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
