/*
 * Expands the TemplateAttributes field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/TemplateAttributes.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(TemplateAttributes, KELU_TEMPLATE_ATTRIBUTES_FIELDS)

} // namespace kelu::workout
