import QtQuick
import Qt5Compat.GraphicalEffects

// A layer effect that clips its source to rounded corners.
OpacityMask {
    id: mask

    property real radius: 0

    maskSource: Rectangle {
        width: mask.width
        height: mask.height
        radius: mask.radius
        visible: false
    }
}
