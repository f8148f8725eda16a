/*
 * Runs the count-down before an exercise: take() reads the state and sets the seconds, then the
 * arrows or the count-down's end move the session through controllerForAction(), where the first
 * to act wins.
 */
#include "WorkoutSessionComingUpModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"

namespace kelu::workout {

bool WorkoutSessionComingUpModel::take(const WorkoutSessionState& state) {
    const auto* comingUp = state.asComingUp();
    if (!comingUp)
        return false;
    // Kept for tapBack(), which runs after the state is gone.
    m_firstEntry = comingUp->currentNumberExercise == 1;
    countFrom(comingUp->seconds);
    return show(WorkoutSessionComingUpView(
        {.countdownLabel =
             m_firstEntry ? QStringLiteral("GET READY") : QStringLiteral("TAKE A REST")}));
}

void WorkoutSessionComingUpModel::tapNext() {
    if (WorkoutSessionController* c = controllerForAction())
        c->showExercise();
}

void WorkoutSessionComingUpModel::tapBack() {
    WorkoutSessionController* c = controllerForAction();
    if (!c)
        return;
    if (m_firstEntry)
        c->showPhase();
    else
        c->setPreviousExercise();
}

} // namespace kelu::workout
