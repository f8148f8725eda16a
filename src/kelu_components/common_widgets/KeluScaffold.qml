import QtQuick
import Kelu.Components

// The frame of most feature screens: `backgroundColor` over the whole screen, a white sheet
// with rounded top corners from `heightTop` down, the child pushed down by
// `contentTopPadding`, an optional `appBar` row at the top, an optional `bottomBar` and a
// `floatingActionButton` docked at the bottom centre.
Rectangle {
    id: root

    property color backgroundColor: "white"
    property real heightTop: 0
    property Item appBar: null
    property Item bottomBar: null
    property Item floatingActionButton: null
    // Always centre-docked.
    readonly property string floatingActionButtonLocation: "centerDocked"
    property real contentTopPadding: 0
    // Height of the phone's status bar, which the module draws under.
    property real safeTop: 44
    default property alias child: body.data

    implicitWidth: 390
    implicitHeight: 844
    color: backgroundColor
    clip: true

    Rectangle {
        id: sheet

        objectName: "scaffoldSheet"
        y: root.heightTop
        width: parent.width
        height: Math.max(0, parent.height - root.heightTop) + radius
        visible: root.heightTop < root.height
        radius: KeluTheme.bigRadius
        color: "white"
    }

    ItemSlot {
        id: appBarSlot

        objectName: "scaffoldAppBar"
        // Drawn over the content, but read first: a screen reader goes in child order.
        z: 1
        item: root.appBar
        visible: root.appBar !== null
        y: root.safeTop + Math.max(0, (47 - height) / 2)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
    }

    Item {
        id: body

        anchors.top: parent.top
        anchors.topMargin: root.contentTopPadding
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomSlot.top
    }

    ItemSlot {
        id: bottomSlot

        item: root.bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.bottomBar ? implicitHeight : 0
    }

    ItemSlot {
        id: fabSlot

        item: root.floatingActionButton
        fillWidth: false
        width: implicitWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bottomSlot.top
        anchors.bottomMargin: root.bottomBar ? -height / 2 : 24
    }
}
