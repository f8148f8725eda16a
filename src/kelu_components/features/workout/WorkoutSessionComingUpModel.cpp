/*
 * Runs the count-down before an exercise and moves the session forward at its end, or forward or
 * back on a tap.
 */
#include "WorkoutSessionComingUpModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"

namespace kelu::workout {

WorkoutSessionComingUpModel::WorkoutSessionComingUpModel(QObject* parent)
    : WorkoutSessionCountdownModel(parent) {}

WorkoutSessionComingUpModel::~WorkoutSessionComingUpModel() = default;

void WorkoutSessionComingUpModel::start() {
    startCountdown();
}

void WorkoutSessionComingUpModel::countdownEnded() {
    // Shares the tap's path, so the one-action guard lets only the first of tap and count-down end
    // move the session.
    tapNext();
}

QString WorkoutSessionComingUpModel::countdownLabel() const {
    return m_currentNumberExercise == 1 ? QStringLiteral("GET READY")
                                        : QStringLiteral("TAKE A REST");
}

void WorkoutSessionComingUpModel::tapNext() {
    if (WorkoutSessionController* c = controllerForAction())
        c->showExercise();
}

void WorkoutSessionComingUpModel::tapBack() {
    WorkoutSessionController* c = controllerForAction();
    if (!c)
        return;
    // Entries count from 1: back on entry 1 shows the phase, on entry 2 it asks for the previous
    // exercise.
    if (m_currentNumberExercise == 1)
        c->showPhase();
    else
        c->setPreviousExercise();
}

} // namespace kelu::workout
