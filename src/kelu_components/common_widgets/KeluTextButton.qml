import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// The module's text button: 300 x 50 unless sized by its parent, a label in labelLarge.
Button {
    id: root

    property color foregroundColor: KeluTheme.primary

    implicitWidth: KeluTheme.buttonWidth
    implicitHeight: KeluTheme.buttonHeight
    padding: 0
    flat: true
    Accessible.name: text

    contentItem: Text {
        text: root.text
        font: KeluTheme.labelLarge
        color: root.foregroundColor
        opacity: root.enabled ? 1 : 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: root.foregroundColor
        opacity: root.down ? 0.12 : 0
    }
}
