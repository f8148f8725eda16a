import QtQuick
import QtQuick.Layouts
import Kelu.Components

// A row of `title` over `subtitle` with a round checkbox at the right: a border of `color`,
// the gold fill and a white tick when `value`. A tap on the row emits changed(!value); the
// caller owns the value.
Item {
    id: root

    property string title
    property string subtitle
    property color color: KeluTheme.keluNavy
    property bool value: false

    signal changed(bool newValue)

    implicitWidth: 320
    implicitHeight: Math.max(row.implicitHeight, 48)
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: value
    Accessible.onPressAction: root.changed(!root.value)

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.title
                font: KeluTheme.headlineSmall
                color: root.color
                wrapMode: Text.WordWrap
            }

            Text {
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                font: KeluTheme.bodySmall
                color: KeluTheme.bodySmallColor
                wrapMode: Text.WordWrap
            }
        }

        ShadowSurface {
            objectName: "circleCheckbox"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            radius: 12
            color: root.value ? "#DAAC57" : "white"
            border.width: 2
            border.color: root.color

            CheckMark {
                anchors.fill: parent
                anchors.margins: 3
                visible: root.value
                color: "white"
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.changed(!root.value)
    }
}
