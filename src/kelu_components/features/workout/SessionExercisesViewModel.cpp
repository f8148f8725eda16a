/*
 * Shows each published session state under a serial one higher than the last, so two equal states
 * still give different views.
 */
#include "SessionExercisesViewModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"

namespace kelu::workout {

void SessionExercisesViewModel::bind() {
    watch(workoutSessionControllerProvider.cell(), [this](const WorkoutSessionState& state) {
        return show(SessionExercisesView::of(&state, view().serial() + 1));
    });
}

} // namespace kelu::workout
