import QtQuick

// A wide bar of `width` over a shorter one, where a title will be. Meant to sit under a
// Shimmer.
Item {
    id: root

    implicitWidth: 200
    implicitHeight: 46

    Rectangle {
        width: root.width
        height: 24
        radius: 4
        color: "white"
    }

    Rectangle {
        y: 32
        width: root.width * 0.6
        height: 14
        radius: 4
        color: "white"
    }
}
