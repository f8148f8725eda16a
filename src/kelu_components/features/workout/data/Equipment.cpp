/*
 * Expands the Equipment field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/Equipment.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(Equipment, KELU_EQUIPMENT_FIELDS)

} // namespace kelu::workout
