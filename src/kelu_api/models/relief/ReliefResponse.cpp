#include "kelu_api/models/relief/ReliefResponse.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::relief {

ReliefResponse ReliefResponse::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return ReliefResponse({
        .nodeId = r.optionalInt("node_id"),
        .page = r.optionalRecord<Page>("page"),
    });
}

nlohmann::ordered_json ReliefResponse::toJson() const {
    return {
        {"node_id", records::orNull(m_fields.nodeId)},
        {"page", m_fields.page ? m_fields.page->toJson() : nlohmann::ordered_json(nullptr)},
    };
}

ReliefResponse ReliefResponse::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.nodeId, changes.nodeId);
    records::replace(fields.page, changes.page);
    return ReliefResponse(fields);
}

} // namespace kelu::relief

std::size_t std::hash<kelu::relief::ReliefResponse>::operator()(
    const kelu::relief::ReliefResponse& v) const noexcept {
    return kelu::records::hashFields(v.nodeId(), v.page());
}
