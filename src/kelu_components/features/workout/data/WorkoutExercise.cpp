/*
 * Expands the WorkoutExercise field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/WorkoutExercise.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(WorkoutExercise, KELU_WORKOUT_EXERCISE_FIELDS)

} // namespace kelu::workout
