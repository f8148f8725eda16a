import QtQuick
import Kelu.Components

// A looping video with its own sound, for dialogs: the local file when `file` (the cache
// entry's path) is given, else streamed from `url`. VideoLoading until the video opens (and
// for good when it cannot), then the picture at its own aspect ratio.
Item {
    id: root

    property string url
    property string file
    readonly property VideoController controller: model.controller
    readonly property bool initialized: controller !== null && controller.initialized

    objectName: "keluVideoPlayer"
    implicitWidth: 300
    implicitHeight: 300

    KeluVideoPlayerViewModel {
        id: model

        url: root.url
        file: root.file
    }

    VideoLoading {
        anchors.fill: parent
        visible: !root.initialized
    }

    VideoView {
        readonly property real ratio: root.controller && root.controller.aspectRatio > 0 ? root.controller.aspectRatio : 1

        anchors.centerIn: parent
        width: Math.min(root.width, root.height * ratio)
        height: width / ratio
        visible: root.initialized
        controller: root.controller
    }
}
