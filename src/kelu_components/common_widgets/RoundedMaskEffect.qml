import QtQuick
import Qt5Compat.GraphicalEffects

// The mask behind RoundedMask: `source` clipped to corners of `radius`.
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
