#include "kelu_api/models/assessments/AssessmentsDimensions.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::assessments {

AssessmentsDimensions AssessmentsDimensions::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return AssessmentsDimensions({
        .assessmentSeries = r.requiredRecordList<AssessmentSerie>("assessment_series"),
        .assessmentCategories = r.requiredRecordList<AssessmentCategory>("assessment_categories"),
    });
}

nlohmann::ordered_json AssessmentsDimensions::toJson() const {
    return {
        {"assessment_series", records::toJsonArray(m_fields.assessmentSeries)},
        {"assessment_categories", records::toJsonArray(m_fields.assessmentCategories)},
    };
}

AssessmentsDimensions AssessmentsDimensions::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.assessmentSeries, changes.assessmentSeries);
    records::replace(fields.assessmentCategories, changes.assessmentCategories);
    return AssessmentsDimensions(std::move(fields));
}

} // namespace kelu::assessments

std::size_t std::hash<kelu::assessments::AssessmentsDimensions>::operator()(
    const kelu::assessments::AssessmentsDimensions& v) const noexcept {
    return kelu::records::hashFields(v.assessmentSeries(), v.assessmentCategories());
}
