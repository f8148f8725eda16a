import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Kelu.Components
import Kelu.Features.Assessment

// The full-screen celebration of a submitted assessment: its label over "Complete", its video
// in a card with the completion tick, "Continue" to the next assessment and "See All
// Assessments".
Popup {
    id: root

    property double assessmentId: 0
    property string label
    property string videoUrl

    signal seeAll

    function show() {
        open();
    }

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    modal: true
    padding: 0
    closePolicy: Popup.NoAutoClose

    // The theme's light colour may be translucent: an opaque page under it hides the one below.
    background: Rectangle {
        color: "white"

        Rectangle {
            anchors.fill: parent
            color: KeluTheme.assessmentsLight
        }
    }

    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        // qmllint enable deferred-property-id
        objectName: "assessmentCompleteDialog"
        spacing: 24

        Item {
            Layout.preferredHeight: 60
        }

        RoundedContainer {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 300
            Layout.preferredHeight: 110
            tappable: false

            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 6

                Text {
                    width: parent.width
                    text: root.label.toUpperCase()
                    font: KeluTheme.labelMedium
                    color: KeluTheme.keluBlack
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                Text {
                    width: parent.width
                    text: "Complete"
                    font: KeluTheme.headlineMedium
                    color: KeluTheme.assessments
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 260

            Rectangle {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 180
                color: "white"
            }

            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 180
                color: "white"
            }

            RoundedContainer {
                id: card

                anchors.centerIn: parent
                width: 260
                height: 260
                tappable: false
                clipContent: true

                CachedVideoPlayer {
                    anchors.fill: parent
                    url: root.opened ? root.videoUrl : ""
                }
            }

            IconStatus {
                anchors.horizontalCenter: card.right
                anchors.verticalCenter: card.top
                anchors.horizontalCenterOffset: -8
                anchors.verticalCenterOffset: 8
                size: 35
            }
        }

        Item {
            Layout.fillHeight: true
        }

        NextAssessmentButton {
            Layout.alignment: Qt.AlignHCenter
            assessmentId: root.assessmentId
            onContinued: root.close()
        }

        KeluTextButton {
            objectName: "seeAllAssessments"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 32
            text: "See All Assessments"
            foregroundColor: KeluTheme.assessments
            onClicked: {
                root.close();
                root.seeAll();
            }
        }
    }
}
