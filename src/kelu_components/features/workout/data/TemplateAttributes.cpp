#include "kelu_components/features/workout/data/TemplateAttributes.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

TemplateAttributes TemplateAttributes::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return TemplateAttributes({
        .modality = r.requiredStringList("Modality"),
        .duration = r.requiredIntList("Duration"),
        .areaOfBody = r.requiredStringList("Area_of_body"),
    });
}

nlohmann::ordered_json TemplateAttributes::toJson() const {
    return {
        {"Modality", m_fields.modality},
        {"Duration", m_fields.duration},
        {"Area_of_body", m_fields.areaOfBody},
    };
}

TemplateAttributes TemplateAttributes::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.modality, changes.modality);
    records::replace(fields.duration, changes.duration);
    records::replace(fields.areaOfBody, changes.areaOfBody);
    return TemplateAttributes(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::TemplateAttributes>::operator()(
    const kelu::workout::TemplateAttributes& v) const noexcept {
    return kelu::records::hashFields(v.modality(), v.duration(), v.areaOfBody());
}
