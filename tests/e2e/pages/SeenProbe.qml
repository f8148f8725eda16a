import QtQuick
import QtQuick.Controls.Basic

// A test page for what steps see: a disabled control, an enabled one and a long text.
Rectangle {
    color: "white"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            text: "Ready"
        }
        Button {
            text: "Next"
            enabled: false
        }
        Button {
            text: "Start"
        }
        Text {
            width: 300
            wrapMode: Text.WordWrap
            text: "A text far longer than a failed step's line shows of it"
        }
    }
}
