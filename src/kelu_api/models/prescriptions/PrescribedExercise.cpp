/*
 * Expands the prescribed exercise's field list into the record's out-of-line definitions.
 */
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::prescriptions {

KELU_JSON_RECORD_DEFINITIONS(PrescribedExercise, KELU_PRESCRIBED_EXERCISE_FIELDS)

} // namespace kelu::prescriptions
