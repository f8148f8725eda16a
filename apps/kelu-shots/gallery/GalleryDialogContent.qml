import QtQuick
import QtQuick.Layouts
import Kelu.Components

// A dialog holding its own content (the audio-cue rows), with a close action.
KeluScaffold {
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: 200

    KeluDialog {
        id: settings

        closeAction: () => settings.finish(true)

        ColumnLayout {
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: "Audio cues"
                font: KeluTheme.headlineMedium
                color: KeluTheme.keluNavy
                horizontalAlignment: Text.AlignHCenter
            }

            CircleCheckboxListTile {
                Layout.fillWidth: true
                title: "Exercise name"
                subtitle: "Said when the exercise starts"
                value: true
            }

            CircleCheckboxListTile {
                Layout.fillWidth: true
                title: "Countdown"
                subtitle: "The last three seconds"
            }
        }
    }

    Component.onCompleted: settings.show()
}
