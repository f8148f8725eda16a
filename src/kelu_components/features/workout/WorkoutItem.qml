import QtQuick
import Kelu.Components

// A square card with the template's picture, and its name under it.
Column {
    id: root

    property var template: ({})

    signal tap

    spacing: 8
    Accessible.role: Accessible.Button
    Accessible.name: template.name ?? ""
    Accessible.onPressAction: root.tap()

    RoundedContainer {
        objectName: "workoutItem-" + (root.template.id ?? "")
        width: root.width
        height: root.width
        borderRadius: KeluTheme.smallRadius
        clipContent: true
        onTap: root.tap()

        CachedImage {
            anchors.fill: parent
            imageUrl: root.template.imageUrl ?? ""
            fit: Image.PreserveAspectCrop
        }
    }

    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.template.name ?? ""
        font: KeluTheme.bodyMedium
        color: KeluTheme.keluNavy
        wrapMode: Text.WordWrap
    }
}
