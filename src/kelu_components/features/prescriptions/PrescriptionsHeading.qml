import QtQuick
import Kelu.Components

// "Prescriptions" over the line that says what the list is.
Column {
    spacing: 8

    Text {
        width: parent.width
        text: "Prescriptions"
        font: KeluTheme.headlineLarge
        color: KeluTheme.prescriptions
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Text {
        width: parent.width
        text: "Assessment-driven exercises curated for you. Try each one for a minute, or more!"
        font: KeluTheme.bodyMedium
        color: KeluTheme.bodyMediumColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
