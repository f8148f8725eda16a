import QtQuick

// A square thumbnail beside two bars, where a list tile will be. Meant to sit under a Shimmer.
Item {
    id: root

    implicitWidth: 350
    implicitHeight: 64
    width: parent ? parent.width : implicitWidth

    Rectangle {
        id: thumb

        width: 64
        height: 64
        radius: 10
        color: "white"
    }

    Column {
        anchors.left: thumb.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: thumb.verticalCenter
        spacing: 8

        Rectangle {
            width: parent.width
            height: 14
            radius: 4
            color: "white"
        }

        Rectangle {
            width: parent.width * 0.6
            height: 14
            radius: 4
            color: "white"
        }
    }
}
