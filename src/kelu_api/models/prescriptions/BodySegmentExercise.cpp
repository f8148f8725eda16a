/*
 * Expands the body segment's field list into the record's out-of-line definitions.
 */
#include "kelu_api/models/prescriptions/BodySegmentExercise.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::prescriptions {
KELU_JSON_RECORD_DEFINITIONS(BodySegmentExercise, KELU_BODY_SEGMENT_EXERCISE_FIELDS)

} // namespace kelu::prescriptions
