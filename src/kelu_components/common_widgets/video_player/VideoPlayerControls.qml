import QtQuick
import Kelu.Components

// The transport bar of the exercise player: previous, play/pause (twice the size) and next,
// evenly spaced on a beige rounded bar. The pause picture shows exactly while `isPlaying`.
// A double tap on previous is one double tap, never two taps: it runs only doubleTapPrevious,
// which does nothing where there is no previous item. The other buttons have no double tap:
// two quick taps are two taps.
// The bar sits under a playing video, whose every frame redraws the screen: it is drawn from a
// picture made again only when the bar changes (a press, play and pause), not its shadows,
// circles and icons each time.
Item {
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

    // The picture reaches as far around the bar as the buttons' shadows do (a glow reaches its
    // blur and the circle's radius past the circle, see SoftShadow), and no further: each of
    // its pixels is drawn on every frame.
    Item {
        id: frame

        readonly property real glow: KeluTheme.hideDropShadow ? 0 : KeluTheme.shadowBlur
        readonly property real reachX: Math.ceil(Math.max(0, glow + previous.width / 2 - root.gap))
        readonly property real reachY: Math.ceil(Math.max(0, glow + play.height / 2 - (root.height - play.height) / 2 + KeluTheme.shadowOffsetY))

        x: -reachX
        y: -reachY
        width: root.width + 2 * reachX
        height: root.height + 2 * reachY
        layer.enabled: true

        Rectangle {
            id: bar

            x: frame.reachX
            y: frame.reachY
            width: root.width
            height: root.height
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
    }
}
