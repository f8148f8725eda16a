pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// The cue timeline: one entry per text, in order, each beside a node (a white circle holding
// an outlined dot in `indicatorColor`); consecutive nodes are joined by thin lines. Scrolls
// when the caller limits its height, making only the entries in sight; an empty list shows
// nothing. The texts are `rows` (a list model with a `text` role) or, without rows,
// `instructions`.
ListView {
    id: root

    property list<string> instructions
    property RecordListModel rows: null
    property color indicatorColor: KeluTheme.keluNavy
    readonly property real nodeSize: 22

    implicitWidth: 320
    implicitHeight: contentHeight
    visible: count > 0
    model: rows ? rows : fromTexts.model
    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds

    InstructionRows {
        id: fromTexts

        texts: root.rows ? [] : root.instructions
    }

    delegate: Item {
        id: entry

        required property int index
        required property string text
        readonly property bool first: index === 0
        readonly property bool last: index === root.count - 1

        width: ListView.view.width
        height: Math.max(label.implicitHeight, root.nodeSize) + (last ? 0 : 18)

        Rectangle {
            objectName: "instructionLine"
            visible: !entry.last
            x: root.nodeSize / 2 - width / 2
            y: root.nodeSize / 2
            width: 1
            height: entry.height
            color: Qt.rgba(KeluTheme.keluBlack.r, KeluTheme.keluBlack.g, KeluTheme.keluBlack.b, 0.5)
        }

        Rectangle {
            objectName: "instructionNode"
            width: root.nodeSize
            height: root.nodeSize
            radius: width / 2
            color: "white"

            Rectangle {
                anchors.centerIn: parent
                width: 12
                height: 12
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: root.indicatorColor
            }
        }

        Text {
            id: label

            anchors.left: parent.left
            anchors.leftMargin: root.nodeSize + 12
            anchors.right: parent.right
            y: Math.max(0, (root.nodeSize - Math.min(implicitHeight, root.nodeSize)) / 2)
            text: entry.text
            font: KeluTheme.bodyMedium
            color: KeluTheme.bodyMediumColor
            wrapMode: Text.WordWrap
        }
    }
}
