#pragma once

#include "kelu_components/features/exercise_player/domain/AudioSettingsToggles.h"
#include "kelu_components/state/NotifierProvider.h"

namespace kelu {

// The audio-cue choices of the workout exercise screen, kept for the whole run.
class AudioSettingsController : public AudioSettingsToggles {};

extern const state::NotifierProvider<AudioSettingsController> audioSettingsControllerProvider;

} // namespace kelu
