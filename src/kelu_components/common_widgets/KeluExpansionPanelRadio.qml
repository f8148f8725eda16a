import QtQuick
import Kelu.Components

// One panel of a KeluExpansionPanelList, placed inside it (directly or by a Repeater). The
// header comes from `headerBuilder` (its items may read `isExpanded`), the body from `body`.
// `value` identifies the panel.
Item {
    id: root

    property int value: 0
    property Component headerBuilder: null
    property Component body: null
    property bool canTapOnHeader: false
    property color backgroundColor: "white"
    property real elevation: 2
    // Set by the list.
    property KeluExpansionPanelList list: null
    property int index: -1
    readonly property bool isExpanded: list !== null && index >= 0 && list.controller.expanded[index] === true
    readonly property bool isKeluExpansionPanel: true

    width: parent ? parent.width : 0
    implicitHeight: card.height + 2 * gap
    height: implicitHeight
    onValueChanged: if (list)
        list.collect()

    // An open panel stands a little apart from its neighbours.
    property real gap: isExpanded ? 8 : 0

    Behavior on gap  {
        NumberAnimation {
            duration: 200
        }
    }

    ShadowSurface {
        id: card

        y: root.gap
        width: parent.width
        height: header.height + bodyClip.height
        // A translucent tint goes over the card's own white, never over its shadow: the same
        // light colour with or without shadows.
        color: Qt.tint("white", root.backgroundColor)
        radius: 4
        elevated: root.elevation > 0
        shadowBlur: root.elevation * 2
        shadowOffsetY: root.elevation / 2
        shadowColor: "#33000000"

        Item {
            id: header

            objectName: "panelHeader"
            width: parent.width
            height: Math.max(64, headerContent.implicitHeight + 16)
            Accessible.role: root.canTapOnHeader ? Accessible.Button : Accessible.NoRole

            MouseArea {
                objectName: "panelHeaderTap"
                anchors.fill: parent
                visible: root.canTapOnHeader
                enabled: root.canTapOnHeader
                onClicked: root.list.controller.press(root.index)
            }

            Loader {
                id: headerContent

                anchors.left: parent.left
                anchors.right: icon.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.headerBuilder
            }

            KeluExpandIcon {
                id: icon

                objectName: "panelExpandIcon"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                isExpanded: root.isExpanded
                color: root.list ? root.list.iconColor : "#8A000000"
                Accessible.role: root.canTapOnHeader ? Accessible.NoRole : Accessible.Indicator
                Accessible.name: root.canTapOnHeader ? "" : (root.isExpanded ? "Collapse" : "Expand")
            }
        }

        Item {
            id: bodyClip

            anchors.top: header.bottom
            width: parent.width
            height: root.isExpanded ? bodyContent.implicitHeight : 0
            clip: true
            opacity: root.isExpanded ? 1 : 0

            Behavior on height  {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutQuad
                }
            }

            Behavior on opacity  {
                NumberAnimation {
                    duration: 200
                }
            }

            Loader {
                id: bodyContent

                width: parent.width
                sourceComponent: root.body
            }
        }
    }
}
