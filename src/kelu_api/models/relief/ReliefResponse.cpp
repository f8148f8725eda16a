/*
 * Expands the relief answer's field list into its out-of-line definitions.
 */
#include "kelu_api/models/relief/ReliefResponse.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::relief {

KELU_JSON_RECORD_DEFINITIONS(ReliefResponse, KELU_RELIEF_RESPONSE_FIELDS)

} // namespace kelu::relief
