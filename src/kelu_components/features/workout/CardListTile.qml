import QtQuick
import Kelu.Components

// A white card of three parts in the width ratio 1 : 4 : 1: the tinted picture, the title and
// subtitle side by side (3 : 2), and the completed tick.
RoundedContainer {
    id: root

    property string iconPath
    property string title
    property string subtitle
    property bool isComplete: true

    implicitWidth: 350
    implicitHeight: 64
    padding: 12
    tappable: false
    borderRadius: KeluTheme.smallRadius

    Item {
        anchors.fill: parent

        readonly property real unit: width / 6

        KeluIcon {
            id: icon

            x: (parent.unit - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(28, parent.unit)
            height: width
            source: root.iconPath
            color: KeluTheme.iconsColor
        }

        Text {
            id: titleText

            x: parent.unit
            width: parent.unit * 4 * 3 / 5
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: KeluTheme.titleLarge
            color: KeluTheme.keluNavy
            elide: Text.ElideRight
        }

        Text {
            x: parent.unit + titleText.width
            width: parent.unit * 4 * 2 / 5
            anchors.verticalCenter: parent.verticalCenter
            text: root.subtitle
            font: KeluTheme.bodyMedium
            color: KeluTheme.bodyMediumColor
            elide: Text.ElideRight
        }

        IconStatus {
            x: parent.unit * 5 + (parent.unit - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            isComplete: true
            size: 25
        }
    }
}
