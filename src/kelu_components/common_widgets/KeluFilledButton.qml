import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// The module's raised button: 300 x 50 unless sized by its parent, square corners, a label in
// labelLarge and the theme's elevation (none under hideDropShadow).
Button {
    id: root

    property color backgroundColor: KeluTheme.primary
    property color foregroundColor: KeluTheme.onPrimary

    implicitWidth: KeluTheme.buttonWidth
    implicitHeight: KeluTheme.buttonHeight
    padding: 0
    Accessible.name: text

    contentItem: Text {
        text: root.text
        font: KeluTheme.labelLarge
        color: root.foregroundColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: ShadowSurface {
        color: root.down ? Qt.darker(root.backgroundColor, 1.15) : root.backgroundColor
        opacity: root.enabled ? 1 : 0.5
        elevated: KeluTheme.buttonElevation > 0
        shadowBlur: KeluTheme.buttonElevation
        shadowOffsetY: KeluTheme.buttonElevation / 2
    }
}
