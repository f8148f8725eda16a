#include "kelu_components/features/workout/data/Workout.h"

#include "kelu_api/models/IsoDateTime.h"
#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

Workout Workout::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return Workout({
        .id = r.requiredInt("id"),
        .workoutTemplateBody = r.requiredRecord<WorkoutTemplateBody>("workout_template_body"),
        .partnerId = r.requiredInt("partner_id"),
        .createdAt = r.requiredDateTime("created_at"),
        .updatedAt = r.requiredDateTime("updated_at"),
    });
}

nlohmann::ordered_json Workout::toJson() const {
    return {
        {"id", m_fields.id},
        {"workout_template_body", m_fields.workoutTemplateBody.toJson()},
        {"partner_id", m_fields.partnerId},
        {"created_at", formatIsoDateTime(m_fields.createdAt)},
        {"updated_at", formatIsoDateTime(m_fields.updatedAt)},
    };
}

Workout Workout::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.workoutTemplateBody, changes.workoutTemplateBody);
    records::replace(fields.partnerId, changes.partnerId);
    records::replace(fields.createdAt, changes.createdAt);
    records::replace(fields.updatedAt, changes.updatedAt);
    return Workout(std::move(fields));
}

} // namespace kelu::workout

std::size_t
std::hash<kelu::workout::Workout>::operator()(const kelu::workout::Workout& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.workoutTemplateBody(), v.partnerId(), v.createdAt(),
                                     v.updatedAt());
}
