import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// The assessment video, still, at its own aspect ratio over a slider of whole seconds; the end
// of a drag moves the video there and reports the seconds. An empty box until the video opens.
Column {
    id: root

    property string videoUrl

    signal valueChanged(string value)

    objectName: "videoSliderValues"
    spacing: 16

    VideoSliderValuesModel {
        id: player

        videoUrl: root.videoUrl
        onValueChanged: value => root.valueChanged(value)
    }

    Item {
        width: parent.width
        height: 320

        VideoView {
            objectName: "videoSliderVideo"
            anchors.centerIn: parent
            visible: player.initialized
            height: parent.height
            width: Math.min(parent.width, height * player.aspectRatio)
            controller: player.controller
        }
    }

    CustomSlider {
        width: parent.width
        visible: player.initialized
        min: 0
        max: player.max
        values: [player.position]
        onDragCompleted: position => player.dragCompleted(position)
    }
}
