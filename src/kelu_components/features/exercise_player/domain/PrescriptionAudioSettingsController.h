#pragma once

#include "kelu_components/features/exercise_player/domain/AudioSettingsToggles.h"
#include "kelu_components/state/NotifierProvider.h"

namespace kelu {

// The audio-cue choices of the prescription screen, kept for the whole run.
class PrescriptionAudioSettingsController : public AudioSettingsToggles {};

extern const state::NotifierProvider<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider;

} // namespace kelu
