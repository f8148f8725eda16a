import QtQuick
import QtQuick.Controls.Basic

// A test page for the drag step: a slider that shows its value and where a drag ended.
Rectangle {
    id: page

    property string ended: "none"

    color: "white"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Slider {
            id: slider

            width: 300
            from: 0
            to: 10
            stepSize: 1
            snapMode: Slider.SnapAlways
            Accessible.name: "Probe slider"
            onPressedChanged: {
                if (!pressed)
                    page.ended = String(value);
            }
        }
        Text {
            text: "value " + slider.value
        }
        Text {
            text: "drag ended at " + page.ended
        }
    }
}
