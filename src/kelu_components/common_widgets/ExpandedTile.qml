import QtQuick
import Kelu.Components

// A card whose content opens below its header. The open state lives in `controller`. When
// `enabled`, a tap on the header toggles the controller and then emits tapped(); a long press
// does nothing; when not enabled the header does not react.
Item {
    id: root

    property Item leading: null
    property Item title: null
    property Item trailing: null
    // Degrees the trailing view turns while open.
    property real trailingRotation: 0
    property Item content: null
    property ExpandedTileController controller: ownController
    property int expansionDuration: 200
    // The ease curve, as cubic Bezier control points.
    property var expansionAnimationCurve: [0.25, 0.1, 0.25, 1.0, 1.0, 1.0]
    // The theme: colours and paddings.
    property color headerColor: "white"
    property color contentBackgroundColor: "white"
    property color headerSplashColor: "#EEEEEE"
    property real headerPadding: 16
    property real contentPadding: 16
    property real radius: KeluTheme.smallRadius
    // The item's position in an ExpandedTileList (set by the list).
    property int index: -1
    readonly property bool isExpanded: controller ? controller.isExpanded : false
    // What a screen reader calls the header (the title is an item of the caller's).
    property string accessibleName

    // A tap on the header.
    function press() {
        if (!root.enabled)
            return;
        root.controller.toggle();
        root.tapped();
    }

    signal tapped

    implicitWidth: 350
    // Without a shadow the card's edge is a hairline; the header and the content stand inside
    // it, or their white would cover it.
    readonly property real edgeInset: card.border.width

    implicitHeight: header.height + contentClip.height + 2 * edgeInset
    height: implicitHeight

    ExpandedTileController {
        id: ownController
    }

    ShadowSurface {
        id: card

        anchors.fill: parent
        radius: root.radius
        color: root.contentBackgroundColor
        shadowBlur: root.isExpanded ? 12 : 6
        shadowOffsetY: root.isExpanded ? 4 : 2
        shadowColor: root.isExpanded ? "#40000000" : "#1F000000"
    }

    // Clipped to the card's corners: the mask takes this transparent rectangle's.
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.edgeInset
        color: "transparent"
        radius: root.radius
        layer.enabled: root.isExpanded || contentClip.height > 0
        layer.effect: RoundedMask {
        }

        Rectangle {
            id: header

            objectName: "tileHeader"
            Accessible.role: Accessible.Button
            Accessible.name: root.accessibleName
            Accessible.onPressAction: root.press()
            width: parent.width
            height: Math.max(56, headerRow.implicitHeight + 2 * root.headerPadding)
            color: touch.pressed ? root.headerSplashColor : root.headerColor
            radius: root.radius

            Row {
                id: headerRow

                anchors.fill: parent
                anchors.margins: root.headerPadding
                spacing: 12

                ItemSlot {
                    item: root.leading
                    fillWidth: false
                    width: implicitWidth
                    anchors.verticalCenter: parent.verticalCenter
                }

                ItemSlot {
                    item: root.title
                    width: headerRow.width - x - trailingSlot.width - (trailingSlot.width > 0 ? headerRow.spacing : 0)
                    anchors.verticalCenter: parent.verticalCenter
                }

                ItemSlot {
                    id: trailingSlot

                    item: root.trailing
                    fillWidth: false
                    width: implicitWidth
                    anchors.verticalCenter: parent.verticalCenter
                    rotation: root.isExpanded ? root.trailingRotation : 0
                }
            }

            MouseArea {
                id: touch

                anchors.fill: parent
                enabled: root.enabled
                onClicked: root.press()
            }
        }

        Item {
            id: contentClip

            objectName: "tileContent"
            anchors.top: header.bottom
            width: parent.width
            height: root.isExpanded ? contentSlot.implicitHeight + root.contentPadding : 0
            visible: height > 0
            clip: true

            Behavior on height  {
                NumberAnimation {
                    duration: root.expansionDuration
                    easing.type: Easing.Bezier
                    easing.bezierCurve: root.expansionAnimationCurve
                }
            }

            ItemSlot {
                id: contentSlot

                item: root.content
                x: root.contentPadding
                width: parent.width - 2 * root.contentPadding
            }
        }
    }
}
