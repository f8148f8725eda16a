import QtQuick
import Kelu.Components

// The completion tick: a gold circle of diameter `size` with a white check mark.
ShadowSurface {
    id: root

    property bool isComplete: true
    property real size: 25

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: isComplete ? "#DAAC57" : "#E0E0E0"
    elevated: isComplete

    CheckMark {
        anchors.fill: parent
        anchors.margins: root.size * 0.15
        visible: root.isComplete
        color: "white"
    }
}
