/*
 * Expands the given answer's field list into its out-of-line definitions.
 */
#include "kelu_api/models/assessments/UserAssessmentValue.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::assessments {

KELU_JSON_RECORD_DEFINITIONS(UserAssessmentValue, KELU_USER_ASSESSMENT_VALUE_FIELDS)

} // namespace kelu::assessments
