import QtQuick
import Kelu.Components

// Said when nothing is prescribed yet.
Column {
    objectName: "prescriptionsEmptyList"
    spacing: 8

    Text {
        width: parent.width
        text: "You won't have any prescriptions\u2026 yet!"
        font: KeluTheme.titleLarge
        color: KeluTheme.keluNavy
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Text {
        width: parent.width
        text: "Complete your assessments to get exercises prescribed for you."
        font: KeluTheme.bodyMedium
        color: KeluTheme.keluNavy
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
