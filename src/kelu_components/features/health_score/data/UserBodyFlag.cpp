/*
 * Expands the field list into the out-of-line definitions of the JSON record.
 */
#include "kelu_components/features/health_score/data/UserBodyFlag.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::health_score {

KELU_JSON_RECORD_DEFINITIONS(UserBodyFlag, KELU_USER_BODY_FLAG_FIELDS)

} // namespace kelu::health_score
