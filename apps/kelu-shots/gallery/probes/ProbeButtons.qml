import QtQuick
import Kelu.Components

// Test page: the back and close buttons.
Rectangle {
    objectName: "probeButtons"
    color: "white"

    Row {
        y: 100
        x: 20
        spacing: 40

        CustomBackButton {
            objectName: "probeBack"
        }

        CustomCloseButton {
            objectName: "probeClose"
        }

        Rectangle {
            width: 48
            height: 48
            color: "navy"

            CloseSdkButton {
                objectName: "probeCloseSdk"
            }
        }
    }
}
