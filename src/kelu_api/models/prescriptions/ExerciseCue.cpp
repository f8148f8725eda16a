/*
 * Expands the cue's field list into the record's out-of-line definitions.
 */
#include "kelu_api/models/prescriptions/ExerciseCue.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::prescriptions {

KELU_JSON_RECORD_DEFINITIONS(ExerciseCue, KELU_PRESCRIBED_EXERCISE_CUE_FIELDS)

} // namespace kelu::prescriptions
