#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

WorkoutTemplate WorkoutTemplate::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return WorkoutTemplate({
        .id = r.requiredInt("id"),
        .name = r.requiredString("name"),
        .numExercises = r.requiredInt("num_exercises"),
        .linkToImage = r.stringOr("link_to_image"),
        .modality = r.requiredString("modality"),
        .duration = r.requiredInt("duration"),
        .areaOfBody = r.stringOr("area_of_body"),
        .equipmentNeeded = r.intListOrEmpty("equipment_needed"),
        .tags = r.stringListOrEmpty("tags"),
        .description = r.stringOr("description"),
    });
}

nlohmann::ordered_json WorkoutTemplate::toJson() const {
    return {
        {"id", m_fields.id},
        {"name", m_fields.name},
        {"num_exercises", m_fields.numExercises},
        {"link_to_image", m_fields.linkToImage},
        {"modality", m_fields.modality},
        {"duration", m_fields.duration},
        {"area_of_body", m_fields.areaOfBody},
        {"equipment_needed", m_fields.equipmentNeeded},
        {"tags", m_fields.tags},
        {"description", m_fields.description},
    };
}

WorkoutTemplate WorkoutTemplate::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.name, changes.name);
    records::replace(fields.numExercises, changes.numExercises);
    records::replace(fields.linkToImage, changes.linkToImage);
    records::replace(fields.modality, changes.modality);
    records::replace(fields.duration, changes.duration);
    records::replace(fields.areaOfBody, changes.areaOfBody);
    records::replace(fields.equipmentNeeded, changes.equipmentNeeded);
    records::replace(fields.tags, changes.tags);
    records::replace(fields.description, changes.description);
    return WorkoutTemplate(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::WorkoutTemplate>::operator()(
    const kelu::workout::WorkoutTemplate& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.name(), v.numExercises(), v.linkToImage(),
                                     v.modality(), v.duration(), v.areaOfBody(),
                                     v.equipmentNeeded(), v.tags(), v.description());
}
