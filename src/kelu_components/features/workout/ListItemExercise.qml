import QtQuick
import Kelu.Components

// One exercise of the overview: its picture, its name, and an info button.
RoundedContainer {
    id: root

    property string title
    property string imageUrl

    signal pressed

    implicitWidth: 350
    implicitHeight: 72
    padding: 8
    tappable: false
    borderRadius: KeluTheme.smallRadius

    Item {
        anchors.fill: parent

        CachedImage {
            id: thumbnail

            objectName: "listItemExerciseImage"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height
            height: parent.height
            imageUrl: root.imageUrl
            fit: Image.PreserveAspectCrop
        }

        Text {
            anchors.left: thumbnail.right
            anchors.leftMargin: 12
            anchors.right: info.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: KeluTheme.titleSmall
            color: KeluTheme.keluNavy
            elide: Text.ElideRight
        }

        RoundedButton {
            id: info

            objectName: "exerciseInfoButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: "assets/icon_info.svg"
            foregroundColor: KeluTheme.iconsColor
            accessibleName: qsTr("Exercise information")
            onTap: root.pressed()
        }
    }
}
