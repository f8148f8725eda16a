#include "kelu_components/features/workout/data/WorkoutExercise.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/JsonStringToInt.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

WorkoutExercise WorkoutExercise::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return WorkoutExercise({
        .reps = r.requiredInt("reps"),
        .rest = r.requiredInt("rest"),
        .sets = r.requiredInt("sets"),
        .duration = r.requiredInt("duration"),
        .isAmrap = r.requiredBool("is_amrap"),
        .isTimed = r.requiredBool("is_timed"),
        .exerciseId =
            r.requiredWith("exercise_id", "integer or decimal text", &JsonStringToInt::fromJson),
        .exerciseType = r.requiredString("exercise_type"),
        .exerciseData = r.requiredRecord<ExerciseData>("exercise_data"),
        .blockName = r.optionalString("block_name"),
    });
}

nlohmann::ordered_json WorkoutExercise::toJson() const {
    return {
        {"reps", m_fields.reps},
        {"rest", m_fields.rest},
        {"sets", m_fields.sets},
        {"duration", m_fields.duration},
        {"is_amrap", m_fields.isAmrap},
        {"is_timed", m_fields.isTimed},
        {"exercise_id", JsonStringToInt::toJson(m_fields.exerciseId)},
        {"exercise_type", m_fields.exerciseType},
        {"exercise_data", m_fields.exerciseData.toJson()},
        {"block_name", records::orNull(m_fields.blockName)},
    };
}

WorkoutExercise WorkoutExercise::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.reps, changes.reps);
    records::replace(fields.rest, changes.rest);
    records::replace(fields.sets, changes.sets);
    records::replace(fields.duration, changes.duration);
    records::replace(fields.isAmrap, changes.isAmrap);
    records::replace(fields.isTimed, changes.isTimed);
    records::replace(fields.exerciseId, changes.exerciseId);
    records::replace(fields.exerciseType, changes.exerciseType);
    records::replace(fields.exerciseData, changes.exerciseData);
    records::replace(fields.blockName, changes.blockName);
    return WorkoutExercise(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::WorkoutExercise>::operator()(
    const kelu::workout::WorkoutExercise& v) const noexcept {
    return kelu::records::hashFields(v.reps(), v.rest(), v.sets(), v.duration(), v.isAmrap(),
                                     v.isTimed(), v.exerciseId(), v.exerciseType(),
                                     v.exerciseData(), v.blockName());
}
