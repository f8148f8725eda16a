import QtQuick
import Kelu.Components

// Test page: a body that waits for its data, with content heavy enough to take several frames.
Rectangle {
    objectName: "probeStatusContent"
    color: "white"

    StatusContent {
        objectName: "probeStatusBody"
        anchors.fill: parent
        placeholder: placeholder
        failureScreen: failure
        readyScreen: content
    }

    Component {
        id: placeholder

        Text {
            objectName: "probePlaceholder"
            text: "Loading"
        }
    }

    Component {
        id: failure

        Text {
            objectName: "probeFailure"
            text: "Failed"
        }
    }

    Component {
        id: content

        Column {
            objectName: "probeContent"

            Repeater {
                model: 400

                delegate: Text {
                    required property int index

                    text: "Row " + index
                }
            }
        }
    }
}
