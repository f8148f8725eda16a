import QtQuick
import Kelu.Features.HealthScore

// A full circle filled clockwise from the top by `progress` (0 to 1): the filled part in
// `color`, the rest of the track in `trackColor`. The drawn value eases to a new progress.
Item {
    id: root

    property real progress: 0
    property real strokeWidth: 36
    property color color: "#172957"
    property color trackColor: Qt.rgba(color.r, color.g, color.b, 0.1)
    property int duration: 500
    // What is drawn; follows `progress` with the animation.
    property real shownProgress: 0
    readonly property real radius: Math.max(0, (Math.min(width, height) - strokeWidth) / 2)

    implicitWidth: 180
    implicitHeight: 180
    Component.onCompleted: shownProgress = Qt.binding(() => root.progress)

    // The track, and the whole ring once full: a bordered circle has no seam where a
    // full-circle arc would start and end.
    Rectangle {
        anchors.centerIn: parent
        width: 2 * root.radius + root.strokeWidth
        height: width
        radius: width / 2
        color: "transparent"
        border.width: root.strokeWidth
        border.color: root.shownProgress >= 1 ? root.color : root.trackColor
    }

    RingArc {
        objectName: "scoreRingFill"
        anchors.fill: parent
        visible: root.shownProgress > 0 && root.shownProgress < 1
        progress: root.shownProgress
        strokeWidth: root.strokeWidth
        color: root.color
    }

    Behavior on shownProgress  {
        NumberAnimation {
            duration: root.duration
            easing.type: Easing.OutCubic
        }
    }
}
