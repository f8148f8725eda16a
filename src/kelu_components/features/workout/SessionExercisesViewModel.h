#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/workout/domain/WorkoutSessionState.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::workout {

// The session page's view of workoutSessionControllerProvider: which screen the published state
// asks for and that state's fields. Holding it keeps the controller alive, so leaving the page
// discards the session. Every published state is a fresh screen (changed() tells the page),
// also when it is of the same case as the last one: each entry gets its own timers and player.
class SessionExercisesViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Screen screen READ screen NOTIFY changed)
    // Counts the states published so far.
    Q_PROPERTY(int serial READ serial NOTIFY changed)

    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(int currentNumberBlock READ currentNumberBlock NOTIFY changed)
    Q_PROPERTY(int totalBlocks READ totalBlocks NOTIFY changed)
    Q_PROPERTY(QString blockName READ blockName NOTIFY changed)
    Q_PROPERTY(int currentNumberExercise READ currentNumberExercise NOTIFY changed)
    Q_PROPERTY(int totalExercises READ totalExercises NOTIFY changed)
    Q_PROPERTY(int movesToGo READ movesToGo NOTIFY changed)
    Q_PROPERTY(QString currentBlocName READ currentBlocName NOTIFY changed)
    // The entry's exercise (coming-up and exercise screens).
    Q_PROPERTY(QString exerciseName READ exerciseName NOTIFY changed)
    Q_PROPERTY(int exerciseDuration READ exerciseDuration NOTIFY changed)
    Q_PROPERTY(QString exerciseVideoUrl READ exerciseVideoUrl NOTIFY changed)
    Q_PROPERTY(QString exerciseAudioNameUrl READ exerciseAudioNameUrl NOTIFY changed)
    Q_PROPERTY(QString exerciseAudioCueUrl READ exerciseAudioCueUrl NOTIFY changed)
    Q_PROPERTY(QStringList exerciseCues READ exerciseCues NOTIFY changed)
    // The workout's template body (exercise and complete screens).
    Q_PROPERTY(QString workoutName READ workoutName NOTIFY changed)
    Q_PROPERTY(int workoutDuration READ workoutDuration NOTIFY changed)
    Q_PROPERTY(QString workoutModality READ workoutModality NOTIFY changed)
    Q_PROPERTY(QString workoutAreaOfBody READ workoutAreaOfBody NOTIFY changed)

public:
    // Failed: the session could not be built (no workout, or nothing in it to run).
    enum class Screen { None, Failed, Phase, ComingUp, Exercise, Complete };
    Q_ENUM(Screen)

    using ViewModel::ViewModel;

    Screen screen() const;
    int serial() const { return m_serial; }
    const std::optional<WorkoutSessionState>& state() const { return m_state; }

    int seconds() const;
    int currentNumberBlock() const;
    int totalBlocks() const;
    QString blockName() const;
    int currentNumberExercise() const;
    int totalExercises() const;
    int movesToGo() const;
    QString currentBlocName() const;
    QString exerciseName() const;
    int exerciseDuration() const;
    QString exerciseVideoUrl() const;
    QString exerciseAudioNameUrl() const;
    QString exerciseAudioCueUrl() const;
    QStringList exerciseCues() const;
    QString workoutName() const;
    int workoutDuration() const;
    QString workoutModality() const;
    QString workoutAreaOfBody() const;

protected:
    void bind() override;

private:
    const WorkoutExercise* exercise() const;
    const Workout* workout() const;

    std::optional<WorkoutSessionState> m_state;
    int m_serial = 0;
};

} // namespace kelu::workout
