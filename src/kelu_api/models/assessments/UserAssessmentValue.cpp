#include "kelu_api/models/assessments/UserAssessmentValue.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::assessments {

UserAssessmentValue UserAssessmentValue::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return UserAssessmentValue({
        .id = r.requiredInt("id"),
        .userId = r.requiredString("user_id"),
        .keluUserId = r.requiredInt("kelu_user_id"),
        .partnerId = r.requiredInt("partner_id"),
        .assessmentId = r.requiredInt("assessment_id"),
        .value = r.optionalString("value"),
        .leftValue = r.optionalString("left_value"),
        .rightValue = r.optionalString("right_value"),
    });
}

nlohmann::ordered_json UserAssessmentValue::toJson() const {
    return {
        {"id", m_fields.id},
        {"user_id", m_fields.userId},
        {"kelu_user_id", m_fields.keluUserId},
        {"partner_id", m_fields.partnerId},
        {"assessment_id", m_fields.assessmentId},
        {"value", records::orNull(m_fields.value)},
        {"left_value", records::orNull(m_fields.leftValue)},
        {"right_value", records::orNull(m_fields.rightValue)},
    };
}

UserAssessmentValue UserAssessmentValue::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.userId, changes.userId);
    records::replace(fields.keluUserId, changes.keluUserId);
    records::replace(fields.partnerId, changes.partnerId);
    records::replace(fields.assessmentId, changes.assessmentId);
    records::replace(fields.value, changes.value);
    records::replace(fields.leftValue, changes.leftValue);
    records::replace(fields.rightValue, changes.rightValue);
    return UserAssessmentValue(std::move(fields));
}

} // namespace kelu::assessments

std::size_t std::hash<kelu::assessments::UserAssessmentValue>::operator()(
    const kelu::assessments::UserAssessmentValue& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.userId(), v.keluUserId(), v.partnerId(),
                                     v.assessmentId(), v.value(), v.leftValue(), v.rightValue());
}
