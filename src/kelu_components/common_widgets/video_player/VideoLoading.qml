import QtQuick
import Kelu.Components

// Stands in for a video while it opens: a white rounded box under the shimmer. Fills the space
// it is given.
Shimmer {
    id: root

    objectName: "videoLoading"
    implicitWidth: 300
    implicitHeight: 200

    Rectangle {
        width: root.width
        height: root.height
        radius: KeluTheme.smallRadius
        color: "white"
    }
}
