import QtQuick
import Kelu.Components

// A single-colour picture tinted with `color`: the colour replaces the picture's own colours.
// `source` takes a packaged path ("assets/icon_close.svg") or a full qrc: or file: URL.
Item {
    id: root

    property string source
    property color color: "#172957"

    implicitWidth: 24
    implicitHeight: 24

    TintedImage {
        anchors.fill: parent
        source: root.source.startsWith("assets/") ? "qrc:/kelu/" + root.source : root.source
        color: root.color
    }
}
