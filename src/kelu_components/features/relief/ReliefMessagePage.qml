import QtQuick
import QtQuick.Layouts
import Kelu.Components

// The frame of the relief flow's welcome and end pages: the close button at the top right, the
// empty picture on a card, a title and a text, and the buttons at the bottom.
Rectangle {
    id: root

    property string title
    property string message
    property int messageAlignment: Text.AlignLeft
    default property alias buttons: buttonColumn.data

    color: KeluTheme.assessmentsLight

    CustomCloseButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 50
        anchors.rightMargin: 16
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 110
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 24

        RoundedContainer {
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            tappable: false

            Image {
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: parent.height * 0.7
                source: "qrc:/kelu/assets/empty_image.svg"
                sourceSize.width: 400
                sourceSize.height: 300
                fillMode: Image.PreserveAspectFit
            }
        }

        Text {
            Layout.fillWidth: true
            text: root.title
            font: KeluTheme.headlineLarge
            color: KeluTheme.keluNavy
            horizontalAlignment: root.messageAlignment
            wrapMode: Text.WordWrap
        }

        Text {
            Layout.fillWidth: true
            text: root.message
            font: KeluTheme.bodyLarge
            color: KeluTheme.bodyLargeColor
            horizontalAlignment: root.messageAlignment
            wrapMode: Text.WordWrap
        }
    }

    Column {
        id: buttonColumn

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
    }
}
