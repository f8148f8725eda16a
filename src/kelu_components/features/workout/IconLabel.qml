import QtQuick
import Kelu.Components

// A tinted picture beside a text.
Row {
    id: root

    property string asset
    property string label
    property real iconSize: 24
    property bool useTextStyleBodyLarge: false

    spacing: 8

    KeluIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
        source: root.asset
        color: KeluTheme.iconsColor
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width > 0 ? Math.max(0, root.width - root.iconSize - root.spacing) : implicitWidth
        text: root.label
        font: root.useTextStyleBodyLarge ? KeluTheme.bodyLarge : KeluTheme.bodyMedium
        color: root.useTextStyleBodyLarge ? KeluTheme.bodyLargeColor : KeluTheme.bodyMediumColor
        wrapMode: Text.WordWrap
    }
}
