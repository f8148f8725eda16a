/*
 * Shows the audio settings of one of two player variants and flips them on request. Toggles do not
 * touch the local copy: they go to the variant's stored settings, and the new value comes back
 * through the watch in bind. The workout flag picks the variant for both directions, so reading
 * and writing use the same one.
 */
#include "AudioSettingsViewModel.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include "kelu_components/features/exercise_player/domain/ExercisePlayerVariant.h"

#include <utility>

namespace kelu {

ExercisePlayerVariant AudioSettingsViewModel::variant() const {
    return m_workout ? ExercisePlayerVariant::workout() : ExercisePlayerVariant::prescription();
}

// Changing the flag also needs a rebind, since the watch would otherwise stay on the former
// variant's settings.
void AudioSettingsViewModel::setWorkout(bool workout) {
    changeProperty(this, m_workout, workout, &AudioSettingsViewModel::workoutChanged,
                   &AudioSettingsViewModel::rebind);
}

void AudioSettingsViewModel::bind() {
    watch(variant().settingsCell(), [this](const AudioSettings& next) {
        // The new settings are stored before any signal goes out, because bindings read the
        // getters as soon as they are notified. If only timingCues differs, only timingCuesChanged
        // is emitted.
        const AudioSettings previous = std::exchange(m_settings, next);
        // Each row redraws only when its own field changed.
        if (previous.audioName != next.audioName)
            emit audioNameChanged();
        if (previous.timingCues != next.timingCues)
            emit timingCuesChanged();
        if (previous.formTips != next.formTips)
            emit formTipsChanged();
        return false; // nothing binds to `changed`
    });
}

void AudioSettingsViewModel::flip(AudioSettingsField field) {
    if (container())
        variant().flipSetting(*container(), field);
}

void AudioSettingsViewModel::setAudioName() {
    flip(AudioSettingsField::AudioName);
}

void AudioSettingsViewModel::setTimingCues() {
    flip(AudioSettingsField::TimingCues);
}

void AudioSettingsViewModel::setFormTips() {
    flip(AudioSettingsField::FormTips);
}

} // namespace kelu
