#include "kelu_components/features/health_score/data/UserBodyFlag.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::health_score {

UserBodyFlag UserBodyFlag::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return UserBodyFlag({
        .bodySegmentId = r.requiredInt("body_segment_id"),
        .status = r.requiredString("status"),
        .label = r.requiredString("label"),
    });
}

nlohmann::ordered_json UserBodyFlag::toJson() const {
    return {
        {"body_segment_id", m_fields.bodySegmentId},
        {"status", m_fields.status},
        {"label", m_fields.label},
    };
}

UserBodyFlag UserBodyFlag::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.bodySegmentId, changes.bodySegmentId);
    records::replace(fields.status, changes.status);
    records::replace(fields.label, changes.label);
    return UserBodyFlag(std::move(fields));
}

} // namespace kelu::health_score

std::size_t std::hash<kelu::health_score::UserBodyFlag>::operator()(
    const kelu::health_score::UserBodyFlag& v) const noexcept {
    return kelu::records::hashFields(v.bodySegmentId(), v.status(), v.label());
}
