import QtQuick
import Kelu.Components

// A card with the template's thumbnail at the left, its name and length in a line, and its
// description under them.
RoundedContainer {
    id: root

    required property double templateId
    required property string name
    required property string imageUrl
    required property string durationText
    required property string description

    objectName: "workoutRecommendedItem-" + templateId
    implicitWidth: 350
    implicitHeight: 104
    padding: 12
    borderRadius: KeluTheme.smallRadius
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tap()

    Item {
        anchors.fill: parent

        CachedImage {
            id: thumbnail

            objectName: "workoutRecommendedImage"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height
            height: parent.height
            imageUrl: root.imageUrl
            fit: Image.PreserveAspectCrop
        }

        Column {
            anchors.left: thumbnail.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Item {
                width: parent.width
                height: nameText.implicitHeight

                Text {
                    id: nameText

                    anchors.left: parent.left
                    anchors.right: durationText.left
                    anchors.rightMargin: 8
                    text: root.name
                    font: KeluTheme.titleSmall
                    color: KeluTheme.keluNavy
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Text {
                    id: durationText

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.durationText
                    font: KeluTheme.labelSmall
                    color: KeluTheme.keluNavy
                }
            }

            Text {
                width: parent.width
                text: root.description
                font: KeluTheme.bodySmall
                color: KeluTheme.keluBlack
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }
}
