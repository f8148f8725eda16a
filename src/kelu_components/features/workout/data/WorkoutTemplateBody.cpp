/*
 * Instantiates the JSON record definitions of WorkoutTemplateBody from the field list its header
 * declares.
 */
#include "kelu_components/features/workout/data/WorkoutTemplateBody.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(WorkoutTemplateBody, KELU_WORKOUT_TEMPLATE_BODY_FIELDS)

} // namespace kelu::workout
