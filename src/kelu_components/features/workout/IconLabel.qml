import QtQuick
import Kelu.Components

// A tinted picture beside a text. Its natural width is the picture's and the text's on one
// line, whatever width it is given, so a layout that sizes it to that width still fits a label
// that changes later.
Item {
    id: root

    property string asset
    property string label
    property real iconSize: 24
    property bool useTextStyleBodyLarge: false
    readonly property real spacing: 8

    implicitWidth: iconSize + spacing + text.implicitWidth
    implicitHeight: Math.max(iconSize, text.height)

    KeluIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
        source: root.asset
        color: KeluTheme.iconsColor
    }

    Text {
        id: text

        x: root.iconSize + root.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - root.iconSize - root.spacing)
        text: root.label
        font: root.useTextStyleBodyLarge ? KeluTheme.bodyLarge : KeluTheme.bodyMedium
        color: root.useTextStyleBodyLarge ? KeluTheme.bodyLargeColor : KeluTheme.bodyMediumColor
        wrapMode: Text.WordWrap
    }
}
