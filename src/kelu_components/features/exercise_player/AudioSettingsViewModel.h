#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/exercise_player/domain/AudioSettings.h"
#include "kelu_components/features/exercise_player/domain/AudioSettingsField.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

struct ExercisePlayerVariant;

// One audio-settings cell for a settings sheet: each row shows its field (redrawn when that
// field changes) and flips it when toggled, whatever value the checkbox reports.
class AudioSettingsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool workout READ workout WRITE setWorkout NOTIFY workoutChanged)
    Q_PROPERTY(bool audioName READ audioName NOTIFY audioNameChanged)
    Q_PROPERTY(bool timingCues READ timingCues NOTIFY timingCuesChanged)
    Q_PROPERTY(bool formTips READ formTips NOTIFY formTipsChanged)

public:
    using ViewModel::ViewModel;

    bool workout() const { return m_workout; }
    void setWorkout(bool workout);
    bool audioName() const { return m_settings.audioName; }
    bool timingCues() const { return m_settings.timingCues; }
    bool formTips() const { return m_settings.formTips; }

    Q_INVOKABLE void setAudioName();
    Q_INVOKABLE void setTimingCues();
    Q_INVOKABLE void setFormTips();

signals:
    void workoutChanged();
    void audioNameChanged();
    void timingCuesChanged();
    void formTipsChanged();

protected:
    void bind() override;

private:
    ExercisePlayerVariant variant() const;
    void flip(AudioSettingsField field);

    bool m_workout = false;
    AudioSettings m_settings;
};

} // namespace kelu
