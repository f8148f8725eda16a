import QtQuick
import Kelu.Components
import Kelu.Features.ExercisePlayer

// Switches between the cue texts and the timer with the controls.
RoundedButton {
    required property ExercisePlayer player

    objectName: "exerciseCueListButton"
    source: player.cueListIcon
    foregroundColor: KeluTheme.iconsColor
    accessibleName: player.showCues ? "Show timer" : "Show cues"
    onTap: player.tapCueList()
}
