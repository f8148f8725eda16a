import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// The module's slider: one handle moving in whole steps from `min` to `max`. Only the handle
// can be dragged (a tap on the track does not move it) and only the end of a drag is reported,
// through dragCompleted(position).
Item {
    id: root

    // The handle's position, as a one-element list.
    property var values: [min]
    property int min: 0
    property int max: 1
    readonly property real handleSize: 40
    readonly property real fraction: grip.dragging ? grip.liveFraction : steps.fractionOf(values[0])

    signal dragCompleted(var position)

    objectName: "customSlider"
    implicitWidth: 320
    implicitHeight: handleSize + 8

    CustomSliderModel {
        id: steps

        min: root.min
        max: root.max
    }

    ShadowSurface {
        id: track

        x: root.handleSize / 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - root.handleSize
        height: 14
        radius: height / 2
        color: KeluTheme.sliderInputBackgroundColor

        Rectangle {
            objectName: "customSliderPassed"
            width: Math.max(track.height, track.width * root.fraction + track.height / 2)
            height: track.height
            radius: track.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: KeluTheme.sliderInputBackgroundColor
                }

                GradientStop {
                    position: 1
                    color: KeluTheme.sliderInputColor
                }
            }
        }
    }

    Rectangle {
        id: handle

        objectName: "customSliderHandle"
        x: track.width * root.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: root.handleSize
        height: root.handleSize
        radius: width / 2
        color: KeluTheme.sliderInputIconColor
        Accessible.role: Accessible.Slider
        Accessible.name: "Answer slider"
        // What a screen reader reads as the slider's value and range.
        readonly property int value: grip.dragging ? steps.stepAt(grip.liveFraction) : root.values[0]
        readonly property int minimumValue: root.min
        readonly property int maximumValue: root.max
        readonly property int stepSize: 1

        Canvas {
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = "white";
                ctx.lineWidth = 2.5;
                ctx.lineCap = "round";
                ctx.lineJoin = "round";
                const c = width / 2;
                const m = height / 2;
                ctx.beginPath();
                ctx.moveTo(c - 5, m - 6);
                ctx.lineTo(c - 11, m);
                ctx.lineTo(c - 5, m + 6);
                ctx.moveTo(c + 5, m - 6);
                ctx.lineTo(c + 11, m);
                ctx.lineTo(c + 5, m + 6);
                ctx.stroke();
            }
        }

        MouseArea {
            id: grip

            property bool dragging: false
            property real pressX: 0
            property real startFraction: 0
            property real liveFraction: 0

            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => {
                pressX = mapToItem(root, mouse.x, 0).x;
                startFraction = steps.fractionOf(root.values[0]);
                liveFraction = startFraction;
            }
            onPositionChanged: mouse => {
                const dx = mapToItem(root, mouse.x, 0).x - pressX;
                liveFraction = steps.fractionOf(steps.stepAt(startFraction + dx / Math.max(1, track.width)));
                dragging = true;
            }
            onReleased: {
                if (!dragging)
                    return;
                dragging = false;
                root.dragCompleted(steps.stepAt(liveFraction));
            }
            onCanceled: dragging = false
        }
    }
}
