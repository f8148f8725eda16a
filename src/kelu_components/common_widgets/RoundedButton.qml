import QtQuick
import Kelu.Components

// A white circle of diameter `size` holding a picture: with `source`, the SVG inset by
// `padding` and tinted with `foregroundColor`; otherwise the child items. Drop shadow unless
// `hideShadow`. A tap emits tap(), a double tap doubleTap().
Item {
    id: root

    property string source
    property color foregroundColor: "#172957"
    property real size: 35
    property real padding: 8
    property bool hideShadow: KeluTheme.hideDropShadow
    property string accessibleName
    default property alias child: face.content

    signal tap
    signal doubleTap

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.tap()

    ShadowSurface {
        id: face

        anchors.fill: parent
        radius: width / 2
        elevated: !root.hideShadow

        KeluIcon {
            anchors.fill: parent
            anchors.margins: root.padding
            visible: root.source !== ""
            source: root.source
            color: root.foregroundColor
        }

        Rectangle {
            objectName: "splash"
            anchors.fill: parent
            radius: width / 2
            color: "black"
            opacity: touch.pressed ? 0.12 : 0

            Behavior on opacity  {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: root.tap()
        onDoubleClicked: root.doubleTap()
    }
}
