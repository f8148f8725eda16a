/*
 * Generates both JSON readers and the writer of Assessment.
 */
#include "kelu_api/models/assessments/Assessment.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::assessments {

KELU_JSON_RECORD_DEFINITIONS(Assessment, KELU_ASSESSMENT_FIELDS)

} // namespace kelu::assessments
