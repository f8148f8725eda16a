import QtQuick
import Kelu.Components

// The transport bar of the exercise player: previous, play/pause (twice the size) and next,
// evenly spaced on a beige rounded bar. The pause picture shows exactly while `isPlaying`.
// A double tap on previous runs onDoubleTapPrevious when a handler is given; without one it
// is simply a second tap.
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
        size: 48
        hideShadow: KeluTheme.hideDropShadow
        onTap: root.tapPrevious()
        onDoubleTap: {
            if (SignalConnections.isConnected(root, "doubleTapPrevious"))
                root.doubleTapPrevious();
            else
                root.tapPrevious();
        }
    }

    RoundedButton {
        id: play

        objectName: "playButton"
        x: previous.x + previous.width + root.gap
        anchors.verticalCenter: parent.verticalCenter
        source: root.isPlaying ? "assets/pause_icon.svg" : "assets/play_icon.svg"
        size: 96
        hideShadow: KeluTheme.hideDropShadow
        onTap: root.tapPlay()
        // No double tap here: a quick second tap is a tap.
        onDoubleTap: root.tapPlay()
    }

    RoundedButton {
        id: next

        objectName: "nextButton"
        x: play.x + play.width + root.gap
        anchors.verticalCenter: parent.verticalCenter
        source: "assets/next_icon.svg"
        size: 48
        hideShadow: KeluTheme.hideDropShadow
        onTap: root.tapForward()
        onDoubleTap: root.tapForward()
    }
}
