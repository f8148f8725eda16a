/*
 * Resolves what differs between the two exercise screens by branching on the host in every method;
 * a variant holds no other state, so a copy behaves like the original. Settings are read through a
 * provider's cell and flipped through that provider's notifier, and both paths must pick the same
 * provider for a host, or a flip would not show in the next read.
 */
#include "kelu_components/features/exercise_player/domain/ExercisePlayerVariant.h"

#include "kelu_components/features/exercise_player/domain/AudioSettingsController.h"
#include "kelu_components/features/exercise_player/domain/PrescriptionAudioSettingsController.h"
#include "kelu_components/state/Container.h"
#include "kelu_components/theme/ColorTheme.h"

#include <algorithm>

namespace kelu {

namespace {
const QColor kGold = QColor::fromRgba(0xFFDAAC57);
}

qint64 ExercisePlayerVariant::timerPresetMs(int durationSeconds) const {
    // Negative durations count as 0. A duration of 30 gives 31000 ms for the workout and 30000 ms
    // for the prescription. The value is widened to 64 bits first, so adding one and multiplying
    // can't overflow for a large int.
    const qint64 seconds = std::max(0, durationSeconds);
    return (host == ExercisePlayerHost::Workout ? seconds + 1 : seconds) * 1000;
}

state::Cell<AudioSettings> ExercisePlayerVariant::settingsCell() const {
    if (host == ExercisePlayerHost::Workout)
        return audioSettingsControllerProvider.cell();
    return prescriptionAudioSettingsControllerProvider.cell();
}

AudioSettings ExercisePlayerVariant::readSettings(state::Container& container) const {
    return container.read(settingsCell());
}

void ExercisePlayerVariant::flipSetting(state::Container& container,
                                        AudioSettingsField field) const {
    if (host == ExercisePlayerHost::Workout)
        container.notifier(audioSettingsControllerProvider.notifier()).flip(field);
    else
        container.notifier(prescriptionAudioSettingsControllerProvider.notifier()).flip(field);
}

QColor ExercisePlayerVariant::timerColor(const ColorTheme& theme) const {
    return host == ExercisePlayerHost::Workout ? kGold : theme.prescriptions;
}

QColor ExercisePlayerVariant::cueIndicatorColor(const ColorTheme& theme) const {
    return host == ExercisePlayerHost::Workout ? theme.session : theme.prescriptions;
}

QString ExercisePlayerVariant::settingsSheet() const {
    return host == ExercisePlayerHost::Workout
               ? QStringLiteral("AudioSettingsContent.qml")
               : QStringLiteral("PrescriptionAudioSettingsContent.qml");
}

} // namespace kelu
