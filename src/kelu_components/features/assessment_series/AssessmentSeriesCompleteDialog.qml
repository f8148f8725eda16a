import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Kelu.Components

// The full-screen celebration of a submitted series: its name over "Complete", its picture in a
// card with the completion tick, and "See All Assessments" back to the catalogue.
Popup {
    id: root

    property string name
    property string thumbnailUrl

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
        objectName: "assessmentSeriesCompleteDialog"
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
                    text: root.name.toUpperCase()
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
            Layout.preferredHeight: 200

            Rectangle {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 140
                color: "white"
            }

            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 140
                color: "white"
            }

            RoundedContainer {
                id: card

                anchors.centerIn: parent
                width: 200
                height: 200
                borderRadius: KeluTheme.bigRadius
                tappable: false

                CachedImage {
                    anchors.centerIn: parent
                    width: 55
                    height: 55
                    imageUrl: root.thumbnailUrl
                }
            }

            IconStatus {
                anchors.horizontalCenter: card.right
                anchors.verticalCenter: card.top
                anchors.horizontalCenterOffset: -20
                anchors.verticalCenterOffset: 20
                size: 35
            }
        }

        Item {
            Layout.fillHeight: true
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
