#include "kelu_components/features/workout/data/WorkoutBlock.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

WorkoutBlock WorkoutBlock::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return WorkoutBlock({
        .workoutExercises = r.recordListOrEmpty<WorkoutExercise>("exercises"),
        .blockName = r.requiredString("block_name"),
        .numberOfRepetitions = r.requiredInt("number_of_repetitions"),
        .blockDescription = r.stringOr("block_description"),
    });
}

nlohmann::ordered_json WorkoutBlock::toJson() const {
    return {
        {"exercises", records::toJsonArray(m_fields.workoutExercises)},
        {"block_name", m_fields.blockName},
        {"number_of_repetitions", m_fields.numberOfRepetitions},
        {"block_description", m_fields.blockDescription},
    };
}

WorkoutBlock WorkoutBlock::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.workoutExercises, changes.workoutExercises);
    records::replace(fields.blockName, changes.blockName);
    records::replace(fields.numberOfRepetitions, changes.numberOfRepetitions);
    records::replace(fields.blockDescription, changes.blockDescription);
    return WorkoutBlock(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::WorkoutBlock>::operator()(
    const kelu::workout::WorkoutBlock& v) const noexcept {
    return kelu::records::hashFields(v.workoutExercises(), v.blockName(), v.numberOfRepetitions(),
                                     v.blockDescription());
}
