import QtQuick
import QtQuick.Layouts
import Kelu.Components

// One catalogue entry as a card: its picture, title and description, and the completion tick
// (or an empty space as wide, so the texts line up). A tap anywhere runs tap().
RoundedContainer {
    id: root

    required property string title
    required property string description
    required property bool isComplete
    required property string imageUrl

    objectName: "assessmentListItemInfo"
    color: KeluTheme.keluBeige
    borderRadius: KeluTheme.smallRadius
    implicitHeight: row.implicitHeight + 20
    Accessible.role: Accessible.Button
    Accessible.name: title

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 82
            Layout.preferredHeight: 82
            color: "white"
            radius: KeluTheme.smallRadius / 2

            CachedImage {
                anchors.fill: parent
                imageUrl: root.imageUrl
                fit: Image.PreserveAspectFit
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                Layout.fillWidth: true
                text: root.title
                font: KeluTheme.titleSmall
                color: KeluTheme.assessments
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Text {
                Layout.fillWidth: true
                text: root.description
                font: KeluTheme.bodyMedium
                color: KeluTheme.keluBlack
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
        }

        Item {
            Layout.preferredWidth: 25
            Layout.preferredHeight: 25

            IconStatus {
                objectName: "assessmentCompleteTick"
                visible: root.isComplete
                size: 25
            }
        }
    }
}
