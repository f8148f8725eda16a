import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// The module's outlined button: 300 x 50 unless sized by its parent, square corners, a border
// 1 wide in the primary colour.
Button {
    id: root

    property color foregroundColor: KeluTheme.primary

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

    background: Rectangle {
        color: root.down ? Qt.rgba(root.foregroundColor.r, root.foregroundColor.g, root.foregroundColor.b, 0.12) : "transparent"
        border.width: 1
        border.color: KeluTheme.primary
    }
}
