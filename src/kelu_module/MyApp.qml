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

    // The page background of the application theme, under every page.
    Rectangle {
        anchors.fill: parent
        color: KeluTheme.pageBackground
    }

    Repeater {
        model: shell.navigator ? [shell.navigator] : []

        delegate: NavigatorView {
            required property var modelData

            // The Repeater puts its items into root.
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            navigator: modelData
        }
    }
}
