/*
 * Expands the ExerciseCue field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/ExerciseCue.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(ExerciseCue, KELU_WORKOUT_EXERCISE_CUE_FIELDS)

} // namespace kelu::workout
