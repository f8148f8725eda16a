/*
 * Expands the field list of an offered answer into its out-of-line definitions.
 */
#include "kelu_api/models/assessments/AvailableAssessmentValue.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::assessments {

KELU_JSON_RECORD_DEFINITIONS(AvailableAssessmentValue, KELU_AVAILABLE_ASSESSMENT_VALUE_FIELDS)

} // namespace kelu::assessments
