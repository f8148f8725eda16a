pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components

// The information sheet's content: a drag handle, the video (or the empty-video placeholder),
// the cues in the timeline and the powered-by bar, with the close button above its edge when the
// theme asks for one. Dragged down far enough it asks to close; a shorter drag springs back.
Item {
    id: sheet

    property string videoUrl
    property var cues: []
    property real videoSize: 300
    property real cuesHeight: 250
    // How far the sheet is dragged down now.
    property real dragOffset: 0

    signal closeRequested

    onVisibleChanged: dragOffset = 0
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
        onTap: sheet.closeRequested()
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
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: sheet.videoSize
            height: sheet.videoSize

            Repeater {
                model: sheet.videoUrl === "" ? [] : [sheet.videoUrl]

                delegate: CachedVideoPlayer {
                    required property string modelData

                    objectName: "assessmentInfoVideo"
                    anchors.fill: parent
                    url: modelData
                }
            }

            Repeater {
                model: sheet.videoUrl === "" ? [""] : []

                delegate: EmptyVideo {
                    anchors.fill: parent
                }
            }
        }

        InstructionsList {
            objectName: "assessmentInfoCues"
            x: 20
            width: parent.width - 40
            height: sheet.cuesHeight
            instructions: sheet.cues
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
        onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
        onActiveChanged: {
            if (active)
                return;
            if (sheet.dragOffset > sheet.height / 4)
                sheet.closeRequested();
            else
                sheet.dragOffset = 0;
        }
    }
}
