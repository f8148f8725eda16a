import QtQuick
import Kelu.Features.ExercisePlayer

// The workout exercise screen's audio-cue choices; onConfirm is the caller's.
AudioSettingsSheet {
    objectName: "audioSettingsContent"
    workout: true
    description: "Select the types of audio you\u2019d like to hear during each exercise."
    confirmText: "Confirm"
}
