/*
 * Expands the WorkoutQuestion field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/WorkoutQuestion.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(WorkoutQuestion, KELU_WORKOUT_QUESTION_FIELDS)

} // namespace kelu::workout
