import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kelu.Components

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
    height: sheet.implicitHeight
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    property real dragOffset: 0
    onOpened: dragOffset = 0

    T.Overlay.modal: Rectangle {
        color: "#8A000000"
    }

    background: Item {
    }

    // qmllint disable deferred-property-id
    contentItem: Item {
        // qmllint enable deferred-property-id
        id: sheet

        objectName: "assessmentInfoSheet"
        implicitHeight: column.implicitHeight

        Rectangle {
            anchors.fill: parent
            radius: KeluTheme.mediumRadius
            color: "white"

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: "white"
            }
        }

        RoundedButton {
            objectName: "assessmentInfoClose"
            visible: KeluTheme.showAssessmentPreviewCloseIcon
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.bottom: parent.top
            anchors.bottomMargin: 8
            source: "assets/icon_close.svg"
            foregroundColor: KeluTheme.iconsColor
            accessibleName: "Close"
            onTap: root.close()
        }

        Column {
            id: column

            width: parent.width
            spacing: 12
            topPadding: 10

            Rectangle {
                objectName: "assessmentInfoDragHandle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 4
                radius: 2
                color: "#33000000"
            }

            // No grey box for an assessment without a video: the empty-video placeholder.
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.videoSize
                height: root.videoSize
                sourceComponent: root.videoUrl === "" ? noVideo : video

                Component {
                    id: video

                    CachedVideoPlayer {
                        objectName: "assessmentInfoVideo"
                        url: root.videoUrl // qmllint disable unqualified
                    }
                }

                Component {
                    id: noVideo

                    EmptyVideo {
                    }
                }
            }

            InstructionsList {
                objectName: "assessmentInfoCues"
                x: 20
                width: parent.width - 40
                height: root.cuesHeight
                instructions: root.cues
                indicatorColor: KeluTheme.assessments
            }

            PoweredByBottom {
                width: parent.width
                backgroundColor: "white"
            }
        }

        // Dragging the sheet down far enough closes it; a shorter drag springs back.
        DragHandler {
            target: null
            xAxis.enabled: false
            onTranslationChanged: root.dragOffset = Math.max(0, translation.y)
            onActiveChanged: {
                if (active)
                    return;
                if (root.dragOffset > sheet.height / 4)
                    root.close();
                else
                    root.dragOffset = 0;
            }
        }
    }
}
