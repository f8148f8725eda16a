import QtQuick
import Kelu.Components

// Test page: the module's icon-only controls, for their accessible names.
Rectangle {
    property alias playing: controls.isPlaying

    objectName: "controlNames"
    color: "white"

    Column {
        y: 40
        width: parent.width
        spacing: 20

        Row {
            spacing: 20

            CustomBackButton {
            }
            CustomCloseButton {
            }
        }
        VideoPlayerControls {
            id: controls

            width: parent.width
        }
    }
}
