import QtQuick
import Kelu.Components

// Where an image would be when there is none: a beige rounded box with the empty picture and,
// over it, "No image found".
Rectangle {
    id: root

    property string text: "No image found"

    objectName: "emptyImage"
    implicitWidth: 200
    implicitHeight: 150
    radius: KeluTheme.smallRadius
    color: KeluTheme.keluBeige

    Image {
        anchors.centerIn: parent
        width: Math.min(120, root.width)
        height: Math.min(90, root.height)
        source: "qrc:/kelu/assets/empty_video.svg"
        sourceSize.width: 240
        sourceSize.height: 180
        fillMode: Image.PreserveAspectFit
    }

    Text {
        anchors.centerIn: parent
        width: root.width
        text: root.text
        font: KeluTheme.titleSmall
        color: KeluTheme.titleSmallColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
