import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kelu.Components
import Kelu.Features.Prescription

// "Get ready": the whole screen over the prescription page while the next prescription counts
// down, with a back arrow that only closes and a next arrow that moves on at once.
Popup {
    id: root

    required property PrescriptionContentViewModel model
    // The screen it previews from: a page pushed over that screen hides the preview too.
    required property Item host

    // The platform's back: what the back arrow does.
    function platformBack() {
        root.model.previewBack();
    }

    objectName: "prescriptionPreviewDialog"
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    padding: 0
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    visible: root.model.previewOpen && root.host.visible
    enter: null
    exit: null

    background: Rectangle {
        color: KeluTheme.keluBeige
    }

    contentItem: Item {
        Column {
            objectName: "previewColumn"

            x: 20
            y: 64
            width: parent.width - 40
            spacing: 24

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 28

                RoundedButton {
                    objectName: "previewBackButton"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "assets/icon_arrow_back.svg"
                    foregroundColor: KeluTheme.iconsColor
                    accessibleName: "Back"
                    onTap: root.model.previewBack()
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "GET READY"
                        font: KeluTheme.labelMedium
                        color: KeluTheme.labelMediumColor
                    }

                    Text {
                        objectName: "previewCountdown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.model.previewTimerText
                        font: KeluTheme.displayMedium
                        color: KeluTheme.prescriptions
                    }
                }

                RoundedButton {
                    objectName: "previewNextButton"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "assets/icon_arrow_next.svg"
                    foregroundColor: KeluTheme.iconsColor
                    accessibleName: "Next"
                    onTap: root.model.previewNext()
                }
            }

            Column {
                width: parent.width
                spacing: 4

                Text {
                    width: parent.width
                    text: "NEXT PRESCRIPTION"
                    font: KeluTheme.labelSmall
                    color: KeluTheme.prescriptions
                    horizontalAlignment: Text.AlignHCenter
                }

                Text {
                    width: parent.width
                    text: root.model.previewName
                    font: KeluTheme.headlineMedium
                    color: KeluTheme.keluNavy
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            RoundedContainer {
                objectName: "previewVideoCard"
                width: parent.width
                height: width
                tappable: false
                clipContent: true

                // A player of its own for each opening.
                StatusContent {
                    anchors.fill: parent
                    ready: root.model.previewOpen
                    placeholder: videoLoading
                    readyScreen: nextVideo
                    model: root.model
                }
            }
        }

        PoweredByBottom {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            backgroundColor: KeluTheme.keluBeige
        }
    }

    Component {
        id: videoLoading

        VideoLoading {
        }
    }

    Component {
        id: nextVideo

        CachedVideoPlayer {
            id: video

            required property PrescriptionContentViewModel model

            url: video.model.previewVideoUrl
        }
    }
}
