/*
 * Expands the page's field list into the record's out-of-line definitions.
 */
#include "kelu_api/models/relief/Page.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::relief {

KELU_JSON_RECORD_DEFINITIONS(Page, KELU_PAGE_FIELDS)

} // namespace kelu::relief
