#pragma once

#include "kelu_components/features/workout/domain/WorkoutSessionState.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu {
class ModuleContext;
}

namespace kelu::workout {

// The session page's view of workoutSessionControllerProvider: which screen the published state
// asks for and that state's fields. Holding it keeps the controller alive, so leaving the page
// discards the session. Every published state is a fresh screen (replaced() tells the page),
// also when it is of the same case as the last one: each entry gets its own timers and player.
// The switch happens on the next turn of the event loop, so the screen whose action published
// the state is not destroyed while that action still runs.
class SessionExercisesViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Screen screen READ screen NOTIFY replaced)
    // Counts the states shown so far.
    Q_PROPERTY(int serial READ serial NOTIFY replaced)

    Q_PROPERTY(int seconds READ seconds NOTIFY replaced)
    Q_PROPERTY(int currentNumberBlock READ currentNumberBlock NOTIFY replaced)
    Q_PROPERTY(int totalBlocks READ totalBlocks NOTIFY replaced)
    Q_PROPERTY(QString blockName READ blockName NOTIFY replaced)
    Q_PROPERTY(int currentNumberExercise READ currentNumberExercise NOTIFY replaced)
    Q_PROPERTY(int totalExercises READ totalExercises NOTIFY replaced)
    Q_PROPERTY(int movesToGo READ movesToGo NOTIFY replaced)
    Q_PROPERTY(QString currentBlocName READ currentBlocName NOTIFY replaced)
    // The entry's exercise (coming-up and exercise screens).
    Q_PROPERTY(QString exerciseName READ exerciseName NOTIFY replaced)
    Q_PROPERTY(int exerciseDuration READ exerciseDuration NOTIFY replaced)
    Q_PROPERTY(QString exerciseVideoUrl READ exerciseVideoUrl NOTIFY replaced)
    Q_PROPERTY(QString exerciseAudioNameUrl READ exerciseAudioNameUrl NOTIFY replaced)
    Q_PROPERTY(QString exerciseAudioCueUrl READ exerciseAudioCueUrl NOTIFY replaced)
    Q_PROPERTY(QStringList exerciseCues READ exerciseCues NOTIFY replaced)
    // The workout's template body (exercise and complete screens).
    Q_PROPERTY(QString workoutName READ workoutName NOTIFY replaced)
    Q_PROPERTY(int workoutDuration READ workoutDuration NOTIFY replaced)
    Q_PROPERTY(QString workoutModality READ workoutModality NOTIFY replaced)
    Q_PROPERTY(QString workoutAreaOfBody READ workoutAreaOfBody NOTIFY replaced)

public:
    // Failed: the session could not be built (no workout, or nothing in it to run).
    enum class Screen { None, Failed, Phase, ComingUp, Exercise, Complete };
    Q_ENUM(Screen)

    explicit SessionExercisesViewModel(QObject* parent = nullptr);
    ~SessionExercisesViewModel() override;

    void classBegin() override {}
    void componentComplete() override;

    Screen screen() const { return m_screen; }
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

signals:
    // A new state is shown: the page replaces its screen.
    void replaced();

private:
    void scheduleRefresh();
    void refresh();
    const WorkoutExercise* exercise() const;
    const Workout* workout() const;

    ModuleContext* m_context = nullptr;
    state::Subscription m_controller;
    std::optional<WorkoutSessionState> m_state;
    Screen m_screen = Screen::None;
    int m_serial = 0;
    bool m_refreshQueued = false;
};

} // namespace kelu::workout
