#include "kelu_components/features/workout/data/WorkoutCategory.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

WorkoutCategory WorkoutCategory::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return WorkoutCategory({
        .name = r.requiredString("name"),
        .tags = r.stringListOrEmpty("tags"),
        .workoutTemplates = r.recordListOrEmpty<WorkoutTemplate>("workout_templates"),
    });
}

nlohmann::ordered_json WorkoutCategory::toJson() const {
    return {
        {"name", m_fields.name},
        {"tags", m_fields.tags},
        {"workout_templates", records::toJsonArray(m_fields.workoutTemplates)},
    };
}

WorkoutCategory WorkoutCategory::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.name, changes.name);
    records::replace(fields.tags, changes.tags);
    records::replace(fields.workoutTemplates, changes.workoutTemplates);
    return WorkoutCategory(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::WorkoutCategory>::operator()(
    const kelu::workout::WorkoutCategory& v) const noexcept {
    return kelu::records::hashFields(v.name(), v.tags(), v.workoutTemplates());
}
