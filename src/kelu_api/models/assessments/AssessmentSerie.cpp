/*
 * Expands the series field list into the record's out-of-line definitions.
 */
#include "kelu_api/models/assessments/AssessmentSerie.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::assessments {

KELU_JSON_RECORD_DEFINITIONS(AssessmentSerie, KELU_ASSESSMENT_SERIE_FIELDS)

} // namespace kelu::assessments
