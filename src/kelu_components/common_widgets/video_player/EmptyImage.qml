import QtQuick
import Kelu.Components

// Where an image would be when there is none: a beige rounded box with the empty picture and,
// over it, "No image found". In a box too small for the text on one line (a thumbnail), the
// picture alone: wrapped, the text would cover it.
Rectangle {
    id: root

    property string text: "No image found"

    objectName: "emptyImage"
    implicitWidth: 200
    implicitHeight: 150
    radius: KeluTheme.smallRadius
    color: KeluTheme.keluBeige

    Image {
        objectName: "emptyImagePicture"
        anchors.centerIn: parent
        width: Math.min(120, root.width)
        height: Math.min(90, root.height)
        source: "qrc:/kelu/assets/empty_video.svg"
        sourceSize.width: 240
        sourceSize.height: 180
        fillMode: Image.PreserveAspectFit
    }

    TextMetrics {
        id: oneLine

        text: root.text
        font: KeluTheme.titleSmall
    }

    Text {
        objectName: "emptyImageText"
        anchors.centerIn: parent
        width: root.width
        visible: oneLine.advanceWidth <= root.width - 2 * KeluTheme.smallRadius
        text: root.text
        font: KeluTheme.titleSmall
        color: KeluTheme.titleSmallColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
