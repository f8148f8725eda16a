import QtQuick
import QtQuick.Layouts
import Kelu.Components

// The two-button confirmation shown inside a KeluDialog: title, content, a raised confirm
// button and a text cancel button under it. The caller's handlers close the dialog.
ColumnLayout {
    id: root

    property string title
    property string content
    property string confirmText
    property string cancelText
    // Optional colours: the buttons take the theme's primary colour and the title navy without.
    property var colorActions: undefined
    property var colorTexts: undefined
    readonly property color actionsColor: colorActions !== undefined && colorActions !== null ? colorActions : KeluTheme.primary
    readonly property color textsColor: colorTexts !== undefined && colorTexts !== null ? colorTexts : "#172957"

    signal confirm
    signal cancel

    spacing: 16

    Text {
        objectName: "alertTitle"
        Layout.fillWidth: true
        text: root.title
        font: KeluTheme.headlineMedium
        color: root.textsColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Text {
        objectName: "alertContent"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: root.content
        font: KeluTheme.bodyLarge
        color: KeluTheme.bodyLargeColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    KeluFilledButton {
        objectName: "alertConfirm"
        Layout.fillWidth: true
        text: root.confirmText
        backgroundColor: root.actionsColor
        onClicked: root.confirm()
    }

    KeluTextButton {
        objectName: "alertCancel"
        Layout.fillWidth: true
        Layout.topMargin: -8
        text: root.cancelText
        foregroundColor: root.actionsColor
        onClicked: root.cancel()
    }
}
