import QtQuick
import Kelu.Components

// The frame of most feature screens: `backgroundColor` over the whole screen, a white sheet
// with rounded top corners from `heightTop` down, the child pushed down by
// `contentTopPadding`, an optional `appBar` row at the top, an optional `bottomBar` and a
// `floatingActionButton` docked at the bottom centre.
Item {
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
    // The app bar is drawn from a picture kept between frames and made again only when
    // something in it changes: for a screen that is redrawn all the time (a playing video),
    // which would otherwise draw every shadow, icon and text of its bar again on each frame.
    property bool cacheBars: false
    default property alias child: body.data
    // Covers all of its box with opaque colour (the background above and behind the sheet's
    // corners, the white sheet): the shell's background need not be drawn under it.
    readonly property bool opaque: root.backgroundColor.a === 1

    implicitWidth: 390
    implicitHeight: 844
    clip: true

    // The background only where it shows: above the sheet and behind its rounded corners. Under
    // the sheet the renderer still went over each of its pixels on every frame of a playing
    // video, only to find them hidden.
    Rectangle {
        objectName: "scaffoldBackground"
        width: parent.width
        height: sheet.visible ? Math.min(parent.height, root.heightTop + sheet.radius) : parent.height
        color: root.backgroundColor
    }

    // The sheet. A rounded rectangle is blended over all its area, and a screen that redraws on
    // every frame (a playing video) pays for each of its pixels each time: the rounded corners
    // alone are drawn so, in two clipped squares, and the rest as plain rectangles, drawn
    // without blending.
    Item {
        id: sheet

        readonly property real radius: Math.min(KeluTheme.bigRadius, width / 2)

        objectName: "scaffoldSheet"
        y: root.heightTop
        width: parent.width
        height: Math.max(0, parent.height - root.heightTop)
        visible: root.heightTop < root.height

        Item {
            width: sheet.radius
            height: Math.min(sheet.radius, sheet.height)
            clip: true

            Rectangle {
                width: 2 * sheet.radius
                height: 2 * sheet.radius
                radius: sheet.radius
                color: "white"
            }
        }

        Item {
            x: sheet.width - width
            width: sheet.radius
            height: Math.min(sheet.radius, sheet.height)
            clip: true

            Rectangle {
                x: -sheet.radius
                width: 2 * sheet.radius
                height: 2 * sheet.radius
                radius: sheet.radius
                color: "white"
            }
        }

        Rectangle {
            x: sheet.radius
            width: sheet.width - 2 * sheet.radius
            height: Math.min(sheet.radius, sheet.height)
            color: "white"
        }

        Rectangle {
            y: sheet.radius
            width: sheet.width
            height: Math.max(0, sheet.height - sheet.radius)
            color: "white"
        }
    }

    // The app bar, in a frame that reaches as far around it as its shadows do, so that a cached
    // picture of it holds them. The frame stands on whole pixels and the bar keeps its fraction
    // inside it: the picture is then drawn pixel for pixel, as the bar itself would be.
    Item {
        id: appBarFrame

        readonly property real reach: root.cacheBars ? 32 : 0
        readonly property real barY: root.safeTop + Math.max(0, (47 - appBarSlot.height) / 2)

        // Drawn over the content, but read first: a screen reader goes in child order.
        z: 1
        x: 16 - reach
        y: Math.floor(barY) - reach
        width: root.width - 32 + 2 * reach
        height: appBarSlot.height + 2 * reach + 1
        visible: root.appBar !== null
        layer.enabled: root.cacheBars

        ItemSlot {
            id: appBarSlot

            objectName: "scaffoldAppBar"
            x: appBarFrame.reach
            y: appBarFrame.reach + appBarFrame.barY - Math.floor(appBarFrame.barY)
            width: appBarFrame.width - 2 * appBarFrame.reach
            item: root.appBar
        }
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
