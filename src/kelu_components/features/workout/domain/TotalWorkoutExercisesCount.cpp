/*
 * Derives the number of listed exercises from the workout loader's state and recomputes it when
 * that state changes.
 */
#include "kelu_components/features/workout/domain/TotalWorkoutExercisesCount.h"

#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"

namespace kelu::workout {

// A block of three exercises with two repetitions adds 3 here, while the session controller, which
// unrolls the rounds, runs 6.
std::int64_t exerciseCountOf(const Workout& workout) {
    std::int64_t count = 0;
    for (const WorkoutBlock& block : workout.workoutTemplateBody().workoutBlocks())
        count += static_cast<std::int64_t>(block.workoutExercises().size());
    return count;
}

const state::Provider<std::int64_t> totalWorkoutExercisesCountProvider(
    "totalWorkoutExercisesCountProvider",
    [](state::Ref& ref) -> std::int64_t {
        const auto& workout = ref.watch(buildrSessionLoadingControllerProvider.cell());
        return workout.hasData() ? exerciseCountOf(workout.requireValue()) : 0;
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::workout
