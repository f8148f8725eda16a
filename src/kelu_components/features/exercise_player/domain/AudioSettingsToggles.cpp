/*
 * Flips single audio switches by copying the current record, inverting one field and publishing
 * the copy through setState, so the other two keep their values. flip maps an enum value to the
 * matching method.
 */
#include "kelu_components/features/exercise_player/domain/AudioSettingsToggles.h"

namespace kelu {

// Takes no value: calling it twice restores the first choice.
void AudioSettingsToggles::setAudioName() {
    AudioSettings next = state();
    next.audioName = !next.audioName;
    setState(next);
}

void AudioSettingsToggles::setTimingCues() {
    AudioSettings next = state();
    next.timingCues = !next.timingCues;
    setState(next);
}

void AudioSettingsToggles::setFormTips() {
    AudioSettings next = state();
    next.formTips = !next.formTips;
    setState(next);
}

void AudioSettingsToggles::flip(AudioSettingsField field) {
    switch (field) {
    case AudioSettingsField::AudioName:
        setAudioName();
        break;
    case AudioSettingsField::TimingCues:
        setTimingCues();
        break;
    case AudioSettingsField::FormTips:
        setFormTips();
        break;
    }
}

} // namespace kelu
