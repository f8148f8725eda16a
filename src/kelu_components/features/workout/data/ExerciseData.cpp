/*
 * Defines the ExerciseData record from its field list and gathers the labels of its cues.
 */
#include "kelu_components/features/workout/data/ExerciseData.h"

#include "kelu_api/models/RecordJson.h"

namespace kelu::workout {

std::vector<std::string> ExerciseData::getExerciseCues() const {
    std::vector<std::string> labels;
    // Each cue yields one label, so one allocation is enough.
    labels.reserve(m_fields.exerciseCues.size());
    for (const ExerciseCue& cue : m_fields.exerciseCues)
        labels.push_back(cue.label());
    return labels;
}

KELU_JSON_RECORD_DEFINITIONS(ExerciseData, KELU_EXERCISE_DATA_FIELDS)

} // namespace kelu::workout
