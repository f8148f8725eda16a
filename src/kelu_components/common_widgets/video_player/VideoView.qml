import QtQuick
import QtMultimedia
import Kelu.Components

// The picture of a VideoController. Several views may show one controller.
Item {
    id: root

    // Null for no picture.
    property VideoController controller: null
    property alias fillMode: output.fillMode

    implicitWidth: 320
    implicitHeight: controller && controller.aspectRatio > 0 ? width / controller.aspectRatio : 0

    VideoOutput {
        id: output
        objectName: "videoOutput"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    property VideoController _attached: null

    function _attach() {
        if (_attached === controller)
            return;
        if (_attached)
            _attached.detachView(output.videoSink);
        _attached = controller;
        if (controller)
            controller.attachView(output.videoSink);
    }

    onControllerChanged: _attach()
    Component.onCompleted: _attach()
    Component.onDestruction: {
        if (_attached)
            _attached.detachView(output.videoSink);
    }
}
