import QtQuick
import Kelu.Components

// The foot bar: "Powered by" and the small logo, centred on one line.
Rectangle {
    id: root

    property color backgroundColor: "white"

    implicitWidth: 390
    implicitHeight: 48
    color: backgroundColor

    Row {
        anchors.centerIn: parent
        spacing: 6

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Powered by"
            font: KeluTheme.bodyMedium
            color: KeluTheme.bodyMediumColor
        }

        // Drawn at twice its size, fitted.
        FittedImage {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/kelu/assets/kelu_logo_small.png"
            height: 18
            width: Math.round(height * 276 / 114)
        }
    }
}
