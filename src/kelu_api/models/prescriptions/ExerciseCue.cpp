#include "kelu_api/models/prescriptions/ExerciseCue.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::prescriptions {

ExerciseCue ExerciseCue::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return ExerciseCue({
        .id = r.requiredInt("id"),
        .exerciseId = r.requiredInt("exercise_id"),
        .label = r.requiredString("label"),
    });
}

nlohmann::ordered_json ExerciseCue::toJson() const {
    return {
        {"id", m_fields.id},
        {"exercise_id", m_fields.exerciseId},
        {"label", m_fields.label},
    };
}

ExerciseCue ExerciseCue::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.exerciseId, changes.exerciseId);
    records::replace(fields.label, changes.label);
    return ExerciseCue(std::move(fields));
}

} // namespace kelu::prescriptions

std::size_t std::hash<kelu::prescriptions::ExerciseCue>::operator()(
    const kelu::prescriptions::ExerciseCue& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.exerciseId(), v.label());
}
