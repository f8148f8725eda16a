pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Module

// The application shell: one navigator at a time; a new identity key replaces it, and with it
// every open page.
Item {
    id: root

    readonly property alias shell: shell

    ShellViewModel {
        id: shell
    }

    // The navigator's view on screen; null while there is none.
    property NavigatorView view: null

    // The page background of the application theme, under every page, but not drawn while the
    // page on screen covers the window with opaque colour: hidden, the renderer still went over
    // each of its pixels on every frame of a playing video.
    Rectangle {
        objectName: "shellBackground"
        anchors.fill: parent
        color: KeluTheme.pageBackground
        visible: !(root.view && root.view.coveredOpaquely)
    }

    Repeater {
        model: shell.navigator ? [shell.navigator] : []
        onItemAdded: (index, item) => root.view = item as NavigatorView

        delegate: NavigatorView {
            required property var modelData

            // The Repeater puts its items into root.
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            navigator: modelData
        }
    }
}
