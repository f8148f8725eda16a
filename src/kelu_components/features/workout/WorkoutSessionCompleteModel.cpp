/*
 * Shows the summary of a completed session, plays the closing clip and leaves on close. The base
 * class calls opened() only after it has handed a state to take().
 */
#include "WorkoutSessionCompleteModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionState.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu::workout {

bool WorkoutSessionCompleteModel::take(const WorkoutSessionState& state) {
    // Any other state leaves the view as it was.
    const auto* complete = state.asSessionComplete();
    if (!complete)
        return false;
    const WorkoutTemplateBody& body = complete->workout.workoutTemplateBody();
    return show(WorkoutSessionCompleteView(
        {.title = QString::fromStdString(body.workoutName()).toUpper(),
         .timeText = QStringLiteral("%1 min").arg(body.workoutDuration()),
         .exercisesText = QString::number(complete->totalExercises),
         .areaOfBody = QString::fromStdString(body.workoutAreaOfBody()),
         .modality = QString::fromStdString(body.workoutModality())}));
}

void WorkoutSessionCompleteModel::opened() {
    playClip(kCompleteClip);
}

void WorkoutSessionCompleteModel::tapClose() {
    // A second tap pops nothing more, since leave() uses up the screen's one action.
    leave(2);
}

} // namespace kelu::workout
