#pragma once

#include "kelu_components/features/exercise_player/domain/AudioSettings.h"
#include "kelu_components/features/exercise_player/domain/AudioSettingsField.h"
#include "kelu_components/features/exercise_player/domain/ExercisePlayerHost.h"
#include "kelu_components/state/Cell.h"

#include <QColor>
#include <QString>

namespace kelu {

struct ColorTheme;
namespace state {
class Container;
}

// Everything in which the two hosts of the exercise player differ.
struct ExercisePlayerVariant {
    ExercisePlayerHost host = ExercisePlayerHost::Prescription;

    // The workout timer runs one second longer, so it shows D first and ends at D + 1.
    qint64 timerPresetMs(int durationSeconds) const;
    // The workout timer starts when the screen is shown; the prescription timer when the video
    // is ready.
    bool startsTimerOnShow() const { return host == ExercisePlayerHost::Workout; }
    // The workout's previous-item action stops the exercise before it moves back.
    bool stopsBeforePrevious() const { return host == ExercisePlayerHost::Workout; }

    state::Cell<AudioSettings> settingsCell() const;
    AudioSettings readSettings(state::Container& container) const;
    void flipSetting(state::Container& container, AudioSettingsField field) const;

    QColor timerColor(const ColorTheme& theme) const;
    QColor cueIndicatorColor(const ColorTheme& theme) const;
    // The file name of the host's audio-settings sheet (a QML file of the player's feature).
    QString settingsSheet() const;

    static ExercisePlayerVariant prescription() { return {ExercisePlayerHost::Prescription}; }
    static ExercisePlayerVariant workout() { return {ExercisePlayerHost::Workout}; }
    static ExercisePlayerVariant of(ExercisePlayerHost host) { return {host}; }

    bool operator==(const ExercisePlayerVariant&) const = default;
};

} // namespace kelu
