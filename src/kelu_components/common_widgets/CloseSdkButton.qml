import QtQuick
import Kelu.Components

// The app-bar button that leaves the module: a white close icon.
Item {
    id: root

    objectName: "closeSdkButton"
    implicitWidth: 48
    implicitHeight: 48
    Accessible.role: Accessible.Button
    Accessible.name: "Close"
    Accessible.onPressAction: ModuleScope.exitSdk()

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: "white"
        opacity: touch.pressed ? 0.2 : 0
    }

    KeluIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        source: "assets/icon_close.svg"
        color: "white"
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: ModuleScope.exitSdk()
    }
}
