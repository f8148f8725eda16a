import QtQuick
import Kelu.Components

// A rounded surface with the soft drop shadow of the theme; under hideDropShadow a raised one
// has a hairline edge in the theme's outline colour instead, so that a white card stays
// visible on a white page. Children are drawn on the surface.
Item {
    id: root

    property color color: "white"
    property real radius: 0
    property bool elevated: true
    property color shadowColor: KeluTheme.shadowColor
    property real shadowBlur: KeluTheme.shadowBlur
    property real shadowOffsetY: KeluTheme.shadowOffsetY
    property alias border: surface.border
    readonly property bool showsShadow: elevated && !KeluTheme.hideDropShadow && shadowBlur > 0 && shadowColor.a > 0
    property bool outlined: elevated && KeluTheme.hideDropShadow
    default property alias content: surface.data
    // A plain rounded surface is drawn with the pictures' material, as its shadow is; one with
    // an edge, a square or round one, or one with a hairline corner stays a Rectangle.
    readonly property bool plain: radius >= 2 && 2 * radius < Math.min(width, height) && surface.border.width <= 0

    SoftShadow {
        objectName: "dropShadow"
        anchors.fill: surface
        anchors.topMargin: root.shadowOffsetY
        anchors.bottomMargin: -root.shadowOffsetY
        visible: root.showsShadow
        glowRadius: root.shadowBlur / 2
        spread: 0.1
        color: root.shadowColor
        cornerRadius: root.radius + glowRadius
    }

    RoundedSurface {
        anchors.fill: parent
        visible: root.plain
        color: root.color
        radius: root.radius
    }

    Rectangle {
        id: surface

        anchors.fill: parent
        color: root.plain ? "transparent" : root.color
        radius: root.radius
        border.width: root.outlined ? 1 : 0
        border.color: KeluTheme.outline
    }
}
