import QtQuick
import Kelu.Components

// A square card with the template's picture, and its name under it.
Column {
    id: root

    required property double templateId
    required property string name
    required property string imageUrl

    signal tap

    spacing: 8
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tap()

    RoundedContainer {
        objectName: "workoutItem-" + root.templateId
        width: root.width
        height: root.width
        borderRadius: KeluTheme.smallRadius
        clipContent: true
        onTap: root.tap()

        CachedImage {
            anchors.fill: parent
            imageUrl: root.imageUrl
            fit: Image.PreserveAspectCrop
        }
    }

    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        font: KeluTheme.bodyMedium
        color: KeluTheme.keluNavy
        wrapMode: Text.WordWrap
    }
}
