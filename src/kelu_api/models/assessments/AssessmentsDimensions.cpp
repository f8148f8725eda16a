/*
 * Expands the catalogue structure's field list into the record's out-of-line definitions.
 */
#include "kelu_api/models/assessments/AssessmentsDimensions.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::assessments {

KELU_JSON_RECORD_DEFINITIONS(AssessmentsDimensions, KELU_ASSESSMENTS_DIMENSIONS_FIELDS)

} // namespace kelu::assessments
