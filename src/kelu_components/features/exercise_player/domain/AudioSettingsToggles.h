#pragma once

#include "kelu_components/features/exercise_player/domain/AudioSettings.h"
#include "kelu_components/features/exercise_player/domain/AudioSettingsField.h"
#include "kelu_components/state/Notifier.h"

namespace kelu {

// The operations both audio-settings holders share: each publishes a new record with one field
// flipped. Every holder starts with everything on.
class AudioSettingsToggles : public state::Notifier<AudioSettings> {
public:
    AudioSettings build() override { return AudioSettings{}; }

    void setAudioName();
    void setTimingCues();
    void setFormTips();
    void flip(AudioSettingsField field);
};

} // namespace kelu
