import QtQuick
import QtQuick.Layouts
import Kelu.Components

// The full page frame: app bar, sheet and the docked button (the powered-by bar is on the
// containers page).
KeluScaffold {
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: 220
    contentTopPadding: 110

    appBar: RowLayout {
        CustomBackButton {
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            radius: KeluTheme.smallRadius
            color: "white"

            Text {
                anchors.centerIn: parent
                text: "KELUSCAFFOLD"
                font: KeluTheme.labelSmall
                color: KeluTheme.assessments
            }
        }

        RoundedButton {
            source: "assets/icon_info.svg"
            foregroundColor: KeluTheme.iconsColor
        }
    }

    bottomBar: PoweredByBottom {
    }

    floatingActionButton: KeluFilledButton {
        text: "Get Started"
    }

    ColumnLayout {
        x: 20
        width: parent.width - 40
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: "The sheet starts at heightTop (220); the content is pushed down by contentTopPadding (110)."
            font: KeluTheme.bodyLarge
            color: KeluTheme.keluNavy
            wrapMode: Text.WordWrap
        }

        RoundedContainer {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            padding: 16

            Text {
                width: parent.width
                text: "A card on the sheet"
                font: KeluTheme.headlineSmall
                color: KeluTheme.keluNavy
            }
        }
    }
}
