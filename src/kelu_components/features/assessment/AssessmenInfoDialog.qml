import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// How to perform the movement, as a modal bottom sheet: a drag handle, the video, the cues in
// the timeline and the powered-by bar. Smaller measures below 670 high. Dragging it down or a tap
// outside closes it; so does the close button above its edge when the theme asks for one.
Popup {
    id: root

    property string videoUrl
    property var cues: []
    readonly property bool tall: parent ? parent.height >= 670 : true
    readonly property real videoSize: tall ? 300 : 200
    readonly property real cuesHeight: tall ? 250 : 200

    function show() {
        open();
    }

    parent: T.Overlay.overlay
    x: 0
    y: parent ? parent.height - height + dragOffset : 0
    width: parent ? parent.width : 390
    height: contentItem.implicitHeight
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    property real dragOffset: 0

    T.Overlay.modal: Rectangle {
        color: "#8A000000"
    }

    background: Item {
    }

    contentItem: AssessmentInfoSheet {
        videoUrl: root.videoUrl
        cues: root.cues
        videoSize: root.videoSize
        cuesHeight: root.cuesHeight
        onDragOffsetChanged: root.dragOffset = dragOffset
        onCloseRequested: root.close()
    }
}
