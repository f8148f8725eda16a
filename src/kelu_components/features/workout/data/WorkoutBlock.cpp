/*
 * Expands the WorkoutBlock field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/WorkoutBlock.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(WorkoutBlock, KELU_WORKOUT_BLOCK_FIELDS)

} // namespace kelu::workout
