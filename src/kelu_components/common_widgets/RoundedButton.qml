import QtQuick
import Kelu.Components

// A white circle of diameter `size` holding a picture: with `source`, the SVG inset by
// `padding` and tinted with `foregroundColor`; otherwise the child items. Drop shadow unless
// `hideShadow`. A tap emits tap(). While `doubleTapEnabled` (the button has a double-tap
// action), a double tap emits only doubleTap(); otherwise both taps are taps.
Item {
    id: root

    property string source
    property color foregroundColor: "#172957"
    property real size: 35
    property real padding: 8
    property bool hideShadow: KeluTheme.hideDropShadow
    property string accessibleName
    property bool doubleTapEnabled: false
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
        // A button is raised even when the theme takes its shadow away.
        outlined: KeluTheme.hideDropShadow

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
        // The second click of a double click comes as doubleClicked alone.
        onClicked: gesture.click(root.doubleTapEnabled)
        onDoubleClicked: gesture.click(root.doubleTapEnabled)
    }

    TapGesture {
        id: gesture

        onTap: root.tap()
        onDoubleTap: root.doubleTap()
    }
}
