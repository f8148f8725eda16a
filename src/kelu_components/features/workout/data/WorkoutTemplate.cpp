/*
 * Expands the WorkoutTemplate field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(WorkoutTemplate, KELU_WORKOUT_TEMPLATE_FIELDS)

} // namespace kelu::workout
