/*
 * Makes a changed copy of the state and leaves the original as it was. An absent change keeps the
 * current list, while a present but empty list replaces it and so clears the field.
 */
#include "kelu_components/features/workout/domain/WorkoutPregeneratedState.h"

namespace kelu::workout {

WorkoutPregeneratedState WorkoutPregeneratedState::copyWith(Changes changes) const {
    Fields next = m_fields;
    if (changes.recommendedWorkouts)
        next.recommendedWorkouts = std::move(*changes.recommendedWorkouts);
    if (changes.categoriesWithWorkouts)
        next.categoriesWithWorkouts = std::move(*changes.categoriesWithWorkouts);
    if (changes.workouts)
        next.workouts = std::move(*changes.workouts);
    return WorkoutPregeneratedState(std::move(next));
}

} // namespace kelu::workout
