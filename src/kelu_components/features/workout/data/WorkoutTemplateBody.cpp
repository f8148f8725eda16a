#include "kelu_components/features/workout/data/WorkoutTemplateBody.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

WorkoutTemplateBody WorkoutTemplateBody::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return WorkoutTemplateBody({
        .workoutName = r.requiredString("workout_name"),
        .workoutBlocks = r.requiredRecordList<WorkoutBlock>("workout_blocks"),
        .workoutDuration = r.requiredInt("workout_duration"),
        .workoutModality = r.requiredString("workout_modality"),
        .workoutDescription = r.requiredString("workout_description"),
        .workoutAreaOfBody = r.requiredString("workout_area_of_body"),
        .requiredEquipmentLabels = r.stringListOrEmpty("required_equipment_labels"),
    });
}

nlohmann::ordered_json WorkoutTemplateBody::toJson() const {
    return {
        {"workout_name", m_fields.workoutName},
        {"workout_blocks", records::toJsonArray(m_fields.workoutBlocks)},
        {"workout_duration", m_fields.workoutDuration},
        {"workout_modality", m_fields.workoutModality},
        {"workout_description", m_fields.workoutDescription},
        {"workout_area_of_body", m_fields.workoutAreaOfBody},
        {"required_equipment_labels", m_fields.requiredEquipmentLabels},
    };
}

WorkoutTemplateBody WorkoutTemplateBody::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.workoutName, changes.workoutName);
    records::replace(fields.workoutBlocks, changes.workoutBlocks);
    records::replace(fields.workoutDuration, changes.workoutDuration);
    records::replace(fields.workoutModality, changes.workoutModality);
    records::replace(fields.workoutDescription, changes.workoutDescription);
    records::replace(fields.workoutAreaOfBody, changes.workoutAreaOfBody);
    records::replace(fields.requiredEquipmentLabels, changes.requiredEquipmentLabels);
    return WorkoutTemplateBody(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::WorkoutTemplateBody>::operator()(
    const kelu::workout::WorkoutTemplateBody& v) const noexcept {
    return kelu::records::hashFields(v.workoutName(), v.workoutBlocks(), v.workoutDuration(),
                                     v.workoutModality(), v.workoutDescription(),
                                     v.workoutAreaOfBody(), v.requiredEquipmentLabels());
}
