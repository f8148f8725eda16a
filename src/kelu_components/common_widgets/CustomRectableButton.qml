import QtQuick
import Kelu.Components

// A white rounded tile of exactly `buttonSize` with `text` centred; when `selected`, a thin
// border in the session colour and bold navy text. A tap emits tap().
Item {
    id: root

    property size buttonSize: Qt.size(75, 75)
    property string text
    property bool selected: false

    signal tap

    width: buttonSize.width
    height: buttonSize.height
    implicitWidth: buttonSize.width
    implicitHeight: buttonSize.height
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.tap()

    Rectangle {
        anchors.fill: parent
        radius: KeluTheme.smallRadius
        color: "white"
        border.width: root.selected ? 1 : 0
        border.color: KeluTheme.session
    }

    Text {
        anchors.fill: parent
        anchors.margins: 6
        text: root.text
        font.family: KeluTheme.bodyMedium.family
        font.pixelSize: KeluTheme.bodyMedium.pixelSize
        font.weight: root.selected ? Font.Bold : KeluTheme.bodyMedium.weight
        color: root.selected ? KeluTheme.keluNavy : KeluTheme.bodyMediumColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tap()
    }
}
