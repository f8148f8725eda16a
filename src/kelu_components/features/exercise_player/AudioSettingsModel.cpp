/*
 * Mirrors one audio-settings cell into three boolean properties. The workout flag picks the cell
 * through variantFor(); attach() subscribes to it and refresh() copies its value and signals the
 * differences. The set methods write to the cell, not to m_settings, so a toggle shows only after
 * the subscription brings the change back.
 */
#include "AudioSettingsModel.h"

#include "kelu_components/features/exercise_player/domain/ExercisePlayerVariant.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

namespace {
ExercisePlayerVariant variantFor(bool workout) {
    return workout ? ExercisePlayerVariant::workout() : ExercisePlayerVariant::prescription();
}
} // namespace

AudioSettingsModel::AudioSettingsModel(QObject* parent)
    : QObject(parent) {}

AudioSettingsModel::~AudioSettingsModel() = default;

void AudioSettingsModel::componentComplete() {
    m_complete = true;
    m_context = ModuleContext::fromObject(this);
    attach();
}

void AudioSettingsModel::setWorkout(bool workout) {
    if (m_workout == workout)
        return;
    m_workout = workout;
    emit workoutChanged();
    // Before completion the flag is only stored; componentComplete() then attaches once, with
    // whatever value it has by that time.
    if (m_complete)
        attach();
}

void AudioSettingsModel::attach() {
    if (!m_context)
        return;
    // Replaces the subscription to the other variant's cell after a switch; the direct refresh()
    // then loads the newly chosen cell's current values.
    m_subscription = m_context->container().listenAny(variantFor(m_workout).settingsCell(),
                                                      [this] { refresh(); });
    refresh();
}

void AudioSettingsModel::refresh() {
    const AudioSettings next = variantFor(m_workout).readSettings(m_context->container());
    const AudioSettings previous = m_settings;
    // Stored before the signals go out, so a handler that reads any of the three getters already
    // sees the new values.
    m_settings = next;
    // Each row redraws only when its own field changed.
    if (previous.audioName != next.audioName)
        emit audioNameChanged();
    if (previous.timingCues != next.timingCues)
        emit timingCuesChanged();
    if (previous.formTips != next.formTips)
        emit formTipsChanged();
}

void AudioSettingsModel::setAudioName() {
    if (m_context)
        variantFor(m_workout).flipSetting(m_context->container(), AudioSettingsField::AudioName);
}

void AudioSettingsModel::setTimingCues() {
    if (m_context)
        variantFor(m_workout).flipSetting(m_context->container(), AudioSettingsField::TimingCues);
}

void AudioSettingsModel::setFormTips() {
    if (m_context)
        variantFor(m_workout).flipSetting(m_context->container(), AudioSettingsField::FormTips);
}

} // namespace kelu
