import QtQuick
import Kelu.Components

// A card: the child on a surface of `color` with corners of `borderRadius` and a soft drop
// shadow (none under hideDropShadow, or with `hasShadow` false). A tap anywhere on it emits
// tap() when `tappable`. Sized by its first child plus `padding` unless given a size.
Item {
    id: root

    property color color: "white"
    property real borderRadius: KeluTheme.mediumRadius
    property bool hasShadow: true
    property color shadowColor: KeluTheme.shadowColor
    property real shadowBlur: KeluTheme.shadowBlur
    property real shadowOffsetY: KeluTheme.shadowOffsetY
    property real padding: 0
    property bool tappable: true
    // Clips the child to the rounded corners (a picture filling the card); costs a layer.
    property bool clipContent: false
    default property alias content: holder.data

    signal tap

    implicitWidth: (holder.children.length > 0 ? holder.children[0].implicitWidth : 0) + 2 * padding
    implicitHeight: (holder.children.length > 0 ? holder.children[0].implicitHeight : 0) + 2 * padding

    ShadowSurface {
        id: surface

        anchors.fill: parent
        color: root.color
        radius: root.borderRadius
        elevated: root.hasShadow
        shadowColor: root.shadowColor
        shadowBlur: root.shadowBlur
        shadowOffsetY: root.shadowOffsetY
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.tap()
    }

    // Rounded clipping of the child (e.g. a picture filling the card): the mask takes this
    // transparent rectangle's corners.
    Rectangle {
        id: clipper

        anchors.fill: parent
        color: "transparent"
        radius: root.borderRadius
        layer.enabled: root.clipContent && root.borderRadius > 0
        layer.effect: RoundedMask {
        }

        Item {
            id: holder

            anchors.fill: parent
            anchors.margins: root.padding
        }
    }
}
