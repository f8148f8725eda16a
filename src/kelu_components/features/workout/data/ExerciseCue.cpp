#include "kelu_components/features/workout/data/ExerciseCue.h"

#include "kelu_api/models/IsoDateTime.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

ExerciseCue ExerciseCue::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return ExerciseCue({
        .id = r.requiredInt("id"),
        .exerciseId = r.requiredInt("exercise_id"),
        .label = r.requiredString("label"),
        .createdAt = r.requiredDateTime("created_at"),
        .updatedAt = r.requiredDateTime("updated_at"),
    });
}

nlohmann::ordered_json ExerciseCue::toJson() const {
    return {
        {"id", m_fields.id},
        {"exercise_id", m_fields.exerciseId},
        {"label", m_fields.label},
        {"created_at", formatIsoDateTime(m_fields.createdAt)},
        {"updated_at", formatIsoDateTime(m_fields.updatedAt)},
    };
}

ExerciseCue ExerciseCue::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.exerciseId, changes.exerciseId);
    records::replace(fields.label, changes.label);
    records::replace(fields.createdAt, changes.createdAt);
    records::replace(fields.updatedAt, changes.updatedAt);
    return ExerciseCue(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::ExerciseCue>::operator()(
    const kelu::workout::ExerciseCue& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.exerciseId(), v.label(), v.createdAt(),
                                     v.updatedAt());
}
