import QtQuick
import Kelu.Features.ExercisePlayer

// The prescription screen's audio-cue choices; onConfirm is the caller's.
AudioSettingsSheet {
    objectName: "prescriptionAudioSettingsContent"
    workout: false
    description: "Select the types of audio you'd like to hear during each exercise."
    confirmText: "CONFIRM"
}
