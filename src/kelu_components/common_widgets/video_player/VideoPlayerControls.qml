import QtQuick
import Kelu.Components

// The transport bar of the exercise player: previous, play/pause (twice the size) and next,
// evenly spaced on a beige rounded bar. The pause picture shows exactly while `isPlaying`.
// A double tap on previous is one double tap, never two taps: it runs only doubleTapPrevious,
// which does nothing where there is no previous item. The other buttons have no double tap:
// two quick taps are two taps.
Rectangle {
    id: root

    property bool isPlaying: false

    signal tapPrevious
    signal doubleTapPrevious
    signal tapPlay
    signal tapForward

    readonly property real gap: Math.max(0, (width - previous.width - play.width - next.width) / 4)

    objectName: "videoPlayerControls"
    implicitWidth: 390
    implicitHeight: play.height + 16
    radius: KeluTheme.mediumRadius
    color: KeluTheme.keluBeige

    RoundedButton {
        id: previous

        objectName: "previousButton"
        x: root.gap
        anchors.verticalCenter: parent.verticalCenter
        source: "assets/previous_icon.svg"
        accessibleName: "Previous"
        size: 48
        hideShadow: KeluTheme.hideDropShadow
        doubleTapEnabled: true
        onTap: root.tapPrevious()
        onDoubleTap: root.doubleTapPrevious()
    }

    RoundedButton {
        id: play

        objectName: "playButton"
        x: previous.x + previous.width + root.gap
        anchors.verticalCenter: parent.verticalCenter
        source: root.isPlaying ? "assets/pause_icon.svg" : "assets/play_icon.svg"
        accessibleName: root.isPlaying ? "Pause" : "Play"
        size: 96
        hideShadow: KeluTheme.hideDropShadow
        onTap: root.tapPlay()
    }

    RoundedButton {
        id: next

        objectName: "nextButton"
        x: play.x + play.width + root.gap
        anchors.verticalCenter: parent.verticalCenter
        source: "assets/next_icon.svg"
        accessibleName: "Next"
        size: 48
        hideShadow: KeluTheme.hideDropShadow
        onTap: root.tapForward()
    }
}
