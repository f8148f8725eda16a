import QtQuick
import Kelu.Components

// Test page: a body that waits for its data, with content heavy enough to take several frames.
Rectangle {
    id: probe

    objectName: "probeStatusContent"
    color: "white"

    StatusContent {
        objectName: "probeStatusBody"
        anchors.fill: parent
        placeholder: placeholder
        failureScreen: failure
        readyScreen: content
        model: probe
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
            // Given before the rows are made, so they may read it in their bindings.
            required property Item model
            readonly property string madeFor: model.objectName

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
