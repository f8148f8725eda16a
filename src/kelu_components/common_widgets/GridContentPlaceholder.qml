pragma ComponentBehavior: Bound
import QtQuick

// A bar over a horizontally scrolling row of three squares, where a grid row will be. Meant
// to sit under a Shimmer.
Column {
    id: root

    width: parent ? parent.width : implicitWidth
    spacing: 12

    Rectangle {
        width: parent.width * 0.5
        height: 18
        radius: 4
        color: "white"
    }

    Flickable {
        width: parent.width
        height: 110
        contentWidth: squares.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: squares

            spacing: 12

            Repeater {
                model: 3

                Rectangle {
                    width: 110
                    height: 110
                    radius: 10
                    color: "white"
                }
            }
        }
    }
}
