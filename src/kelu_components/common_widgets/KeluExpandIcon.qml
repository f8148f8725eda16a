import QtQuick
import Kelu.Components

// The state mark of an expansion panel: a gold check mark while open, a downward chevron in
// `color` while closed.
Item {
    id: root

    property bool isExpanded: false
    property real size: 24
    property real padding: 8
    property color color: "#8A000000"
    property color expandedColor: "#DAAC57"

    implicitWidth: size + 2 * padding
    implicitHeight: size + 2 * padding

    CheckMark {
        objectName: "expandIconCheck"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: root.isExpanded
        color: root.expandedColor
        lineWidth: 2.5
    }

    KeluIcon {
        objectName: "expandIconChevron"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: !root.isExpanded
        source: "assets/icon_arrow_down.svg"
        color: root.color
    }
}
