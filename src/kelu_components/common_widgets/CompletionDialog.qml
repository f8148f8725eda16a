import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Kelu.Components

// The full-screen celebration of a submitted assessment or series: its name over "Complete", a
// card (what `card` holds: a video, a picture) with the completion tick, what `actions` holds,
// and "See All Assessments".
Popup {
    id: root

    property string label
    // The objectName of the dialog's content, for finding it on screen.
    property string contentName
    property real cardSize: 260
    property real cardRadius: KeluTheme.mediumRadius
    property bool clipCard: false
    // How far the tick's centre sits inside the card's top right corner.
    property real tickInset: 8
    property alias card: cardContent.data
    property alias actions: actionColumn.data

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
        objectName: root.contentName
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
            Layout.preferredHeight: root.cardSize

            Rectangle {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: root.cardSize - 80
                color: "white"
            }

            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: root.cardSize - 80
                color: "white"
            }

            RoundedContainer {
                id: card

                anchors.centerIn: parent
                width: root.cardSize
                height: root.cardSize
                borderRadius: root.cardRadius
                tappable: false
                clipContent: root.clipCard

                Item {
                    id: cardContent

                    anchors.fill: parent
                }
            }

            IconStatus {
                anchors.horizontalCenter: card.right
                anchors.verticalCenter: card.top
                anchors.horizontalCenterOffset: -root.tickInset
                anchors.verticalCenterOffset: root.tickInset
                size: 35
            }
        }

        Item {
            Layout.fillHeight: true
        }

        ColumnLayout {
            id: actionColumn

            Layout.alignment: Qt.AlignHCenter
            spacing: 24
            visible: children.length > 0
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
