/*
 * Expands the QuestionAnswer field list into the record's out-of-line definitions.
 */
#include "kelu_components/features/workout/data/QuestionAnswer.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

KELU_JSON_RECORD_DEFINITIONS(QuestionAnswer, KELU_QUESTION_ANSWER_FIELDS)

} // namespace kelu::workout
