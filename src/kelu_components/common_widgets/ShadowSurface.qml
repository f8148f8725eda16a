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

    Rectangle {
        id: surface

        anchors.fill: parent
        color: root.color
        radius: root.radius
        border.width: root.outlined ? 1 : 0
        border.color: KeluTheme.outline
    }
}
