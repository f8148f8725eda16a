import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// The picture of the current step over the slider; positions 1 to N stand for the answers in
// order. The picture and the report change when a drag ends.
Column {
    id: root

    property var assessment

    signal valueChanged(string value)

    objectName: "discreteSliderValues"
    spacing: Window.window && Window.window.height >= 670 ? 24 : 0

    DiscreteSliderValuesModel {
        id: slider

        assessment: root.assessment
        onValueChanged: value => root.valueChanged(value)
    }

    CachedImage {
        objectName: "discreteSliderImage"
        width: parent.width
        height: 260
        imageUrl: slider.currentImage
    }

    CustomSlider {
        width: parent.width
        min: slider.min
        max: slider.max
        values: [slider.currentSliderValue]
        onDragCompleted: position => slider.dragCompleted(position)
    }
}
