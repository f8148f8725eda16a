#include "kelu_api/models/assessments/AssessmentCategory.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::assessments {

AssessmentCategory AssessmentCategory::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return AssessmentCategory({
        .id = r.requiredInt("id"),
        .name = r.requiredString("name"),
        .order = r.intOr("order", 0),
        .assessmentSeries = r.requiredRecordList<AssessmentSerie>("assessment_series"),
    });
}

nlohmann::ordered_json AssessmentCategory::toJson() const {
    return {
        {"id", m_fields.id},
        {"name", m_fields.name},
        {"order", m_fields.order},
        {"assessment_series", records::toJsonArray(m_fields.assessmentSeries)},
    };
}

AssessmentCategory AssessmentCategory::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.name, changes.name);
    records::replace(fields.order, changes.order);
    records::replace(fields.assessmentSeries, changes.assessmentSeries);
    return AssessmentCategory(std::move(fields));
}

} // namespace kelu::assessments

std::size_t std::hash<kelu::assessments::AssessmentCategory>::operator()(
    const kelu::assessments::AssessmentCategory& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.name(), v.order(), v.assessmentSeries());
}
