/*
 * Expands the WorkoutCategory field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/WorkoutCategory.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(WorkoutCategory, KELU_WORKOUT_CATEGORY_FIELDS)

} // namespace kelu::workout
