import QtQuick
import Qt5Compat.GraphicalEffects

// Covers its children (plain white shapes) with a highlight sweeping over a base colour, so
// they show as moving grey shapes where content will be.
Item {
    id: root

    property color baseColor: "#E0E0E0"
    property color highlightColor: "#F5F5F5"
    property int period: 1500
    default property alias content: shapes.data

    implicitWidth: shapes.childrenRect.width
    implicitHeight: shapes.childrenRect.height

    Item {
        id: shapes

        anchors.fill: parent
        visible: false
    }

    Item {
        id: sweep

        anchors.fill: parent
        visible: false
        layer.enabled: true

        Rectangle {
            anchors.fill: parent
            color: root.baseColor
        }

        Rectangle {
            id: highlight

            width: Math.max(80, parent.width * 0.5)
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.rgba(root.highlightColor.r, root.highlightColor.g, root.highlightColor.b, 0)
                }

                GradientStop {
                    position: 0.5
                    color: root.highlightColor
                }

                GradientStop {
                    position: 1
                    color: Qt.rgba(root.highlightColor.r, root.highlightColor.g, root.highlightColor.b, 0)
                }
            }

            NumberAnimation on x  {
                from: -highlight.width
                to: sweep.width
                duration: root.period
                loops: Animation.Infinite
                running: root.visible
            }
        }
    }

    OpacityMask {
        anchors.fill: parent
        source: sweep
        maskSource: shapes
    }
}
