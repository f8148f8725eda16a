import QtQuick
import Kelu.Components

// The top of the phase and coming-up screens: a centred row of the back arrow, a label over
// the count-down, and the next arrow.
Row {
    id: root

    property string label
    property string timerText

    signal back
    signal next

    spacing: 32

    RoundedButton {
        objectName: "sessionBackButton"
        anchors.verticalCenter: parent.verticalCenter
        source: "assets/icon_arrow_back.svg"
        foregroundColor: KeluTheme.iconsColor
        accessibleName: "Back"
        onTap: root.back()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        spacing: 4

        Text {
            objectName: "sessionCountdownLabel"
            width: parent.width
            text: root.label
            font: KeluTheme.bodyMedium
            color: KeluTheme.bodyMediumColor
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            objectName: "sessionCountdown"
            width: parent.width
            text: root.timerText
            font: KeluTheme.displayMedium
            color: KeluTheme.session
            horizontalAlignment: Text.AlignHCenter
        }
    }

    RoundedButton {
        objectName: "sessionNextButton"
        anchors.verticalCenter: parent.verticalCenter
        source: "assets/icon_arrow_next.svg"
        foregroundColor: KeluTheme.iconsColor
        accessibleName: "Next"
        onTap: root.next()
    }
}
