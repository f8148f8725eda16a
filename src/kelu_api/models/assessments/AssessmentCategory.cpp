/*
 * Expands the category's field list into its two fromJson readers and toJson.
 */
#include "kelu_api/models/assessments/AssessmentCategory.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::assessments {

KELU_JSON_RECORD_DEFINITIONS(AssessmentCategory, KELU_ASSESSMENT_CATEGORY_FIELDS)

} // namespace kelu::assessments
