import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// A muted looping preview of `url`, centred in a box `height` high (375 unless given). Every
// preview of one URL shows the same controller. A spinner until the video opens; EmptyVideo when
// it cannot be loaded.
Item {
    id: root

    property string url
    readonly property VideoController controller: model.controller
    readonly property bool initialized: controller !== null && controller.initialized

    objectName: "cachedVideoPlayerWidget"
    implicitWidth: 375
    implicitHeight: 375

    CachedVideoPlayerWidgetViewModel {
        id: model

        url: root.url
    }

    BusyIndicator {
        objectName: "videoProgress"
        anchors.centerIn: parent
        running: visible
        visible: model.status !== AsyncStatus.Failed && !root.initialized
    }

    VideoView {
        readonly property real ratio: root.controller && root.controller.aspectRatio > 0 ? root.controller.aspectRatio : 1

        anchors.centerIn: parent
        width: Math.min(root.width, root.height * ratio)
        height: width / ratio
        visible: model.status === AsyncStatus.Ready && root.initialized
        controller: model.status === AsyncStatus.Ready ? root.controller : null
    }

    EmptyVideo {
        anchors.fill: parent
        visible: model.status === AsyncStatus.Failed
    }
}
