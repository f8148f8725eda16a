import QtQuick
import Kelu.Components
import Kelu.Features.ExercisePlayer

// The host's audio-settings sheet in a dialog, open while the player says so. Confirm and the
// dialog's close button both go back to the player, which closes it.
KeluDialog {
    id: root

    required property ExercisePlayer player

    objectName: "exerciseAudioSettingsDialog"
    closeAction: () => root.player.closeAudioSettings()

    Loader {
        id: sheet

        source: root.player.settingsSheet
    }

    Connections {
        function onConfirm() {
            root.player.closeAudioSettings();
        }

        target: sheet.item
    }

    Connections {
        function onSettingsOpenChanged() {
            if (root.player.settingsOpen)
                root.show();
            else
                root.finish();
        }

        target: root.player
    }
}
