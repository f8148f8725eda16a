import QtQuick
import Kelu.Components

// One flagged body segment: its label at the left, a small square of its status colour at the
// right.
RoundedContainer {
    id: root

    required property string label
    required property color statusColor

    implicitHeight: 56
    padding: 16
    tappable: false
    borderRadius: KeluTheme.smallRadius

    Item {
        anchors.fill: parent

        Text {
            anchors.left: parent.left
            anchors.right: square.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font: KeluTheme.bodyLarge
            color: KeluTheme.keluNavy
            elide: Text.ElideRight
        }

        Rectangle {
            id: square

            objectName: "bodyFlagStatus"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 5
            color: root.statusColor
        }
    }
}
