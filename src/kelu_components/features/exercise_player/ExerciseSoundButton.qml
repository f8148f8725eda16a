import QtQuick
import Kelu.Components
import Kelu.Features.ExercisePlayer

// Opens the audio-cue settings of the player's host.
RoundedButton {
    required property ExercisePlayer player

    objectName: "exerciseSoundButton"
    source: player.soundIcon
    foregroundColor: KeluTheme.iconsColor
    accessibleName: "Sound settings"
    onTap: player.tapSound()
}
