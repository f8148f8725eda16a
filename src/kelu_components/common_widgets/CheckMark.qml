import QtQuick
import QtQuick.Shapes

// A check mark drawn in `color`, scaled to the item.
Shape {
    id: root

    property color color: "white"
    property real lineWidth: Math.max(1.5, width / 9)

    implicitWidth: 24
    implicitHeight: 24
    antialiasing: true

    ShapePath {
        strokeColor: root.color
        strokeWidth: root.lineWidth
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin

        PathPolyline {
            path: [Qt.point(root.width * 0.22, root.height * 0.52), Qt.point(root.width * 0.42, root.height * 0.72), Qt.point(root.width * 0.79, root.height * 0.30)]
        }
    }
}
