#include "kelu_api/models/assessments/AvailableAssessmentValue.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::assessments {

AvailableAssessmentValue AvailableAssessmentValue::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return AvailableAssessmentValue({
        .id = r.requiredInt("id"),
        .description = r.requiredString("description"),
        .assessmentId = r.requiredInt("assessment_id"),
        .value = r.requiredString("value"),
        .assessmentValueImage = r.stringOr("assessment_value_image"),
    });
}

nlohmann::ordered_json AvailableAssessmentValue::toJson() const {
    return {
        {"id", m_fields.id},
        {"description", m_fields.description},
        {"assessment_id", m_fields.assessmentId},
        {"value", m_fields.value},
        {"assessment_value_image", m_fields.assessmentValueImage},
    };
}

AvailableAssessmentValue AvailableAssessmentValue::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.description, changes.description);
    records::replace(fields.assessmentId, changes.assessmentId);
    records::replace(fields.value, changes.value);
    records::replace(fields.assessmentValueImage, changes.assessmentValueImage);
    return AvailableAssessmentValue(std::move(fields));
}

} // namespace kelu::assessments

std::size_t std::hash<kelu::assessments::AvailableAssessmentValue>::operator()(
    const kelu::assessments::AvailableAssessmentValue& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.description(), v.assessmentId(), v.value(),
                                     v.assessmentValueImage());
}
