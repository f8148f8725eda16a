import QtQuick
import Qt5Compat.GraphicalEffects

// A single-colour picture tinted with `color`: the colour replaces the picture's own colours.
// `source` takes a packaged path ("assets/icon_close.svg") or a full URL.
Item {
    id: root

    property string source
    property color color: "#172957"

    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: picture

        anchors.fill: parent
        source: root.source.startsWith("assets/") ? "qrc:/kelu/" + root.source : root.source
        sourceSize.width: Math.max(1, Math.ceil(root.width * 2))
        sourceSize.height: Math.max(1, Math.ceil(root.height * 2))
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: false
    }

    ColorOverlay {
        anchors.fill: parent
        source: picture
        color: root.color
    }
}
