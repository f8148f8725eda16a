/*
 * Expands the Workout field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/Workout.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(Workout, KELU_WORKOUT_FIELDS)

} // namespace kelu::workout
