#include "kelu_api/models/assessments/AssessmentSerie.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::assessments {

AssessmentSerie AssessmentSerie::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return AssessmentSerie({
        .id = r.requiredInt("id"),
        .name = r.requiredString("name"),
        .order = r.intOr("order", 0),
        .description = r.requiredString("description"),
        .thumbnailUrl = r.requiredString("thumbnail_url"),
    });
}

nlohmann::ordered_json AssessmentSerie::toJson() const {
    return {
        {"id", m_fields.id},
        {"name", m_fields.name},
        {"order", m_fields.order},
        {"description", m_fields.description},
        {"thumbnail_url", m_fields.thumbnailUrl},
    };
}

AssessmentSerie AssessmentSerie::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.name, changes.name);
    records::replace(fields.order, changes.order);
    records::replace(fields.description, changes.description);
    records::replace(fields.thumbnailUrl, changes.thumbnailUrl);
    return AssessmentSerie(std::move(fields));
}

} // namespace kelu::assessments

std::size_t std::hash<kelu::assessments::AssessmentSerie>::operator()(
    const kelu::assessments::AssessmentSerie& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.name(), v.order(), v.description(),
                                     v.thumbnailUrl());
}
