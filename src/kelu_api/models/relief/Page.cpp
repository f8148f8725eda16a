#include "kelu_api/models/relief/Page.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::relief {

Page Page::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return Page({
        .type = r.requiredEnum("type", &pageTypeFromText),
        .id = r.requiredInt("id"),
    });
}

nlohmann::ordered_json Page::toJson() const {
    return {
        {"type", toText(m_fields.type)},
        {"id", m_fields.id},
    };
}

Page Page::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.type, changes.type);
    records::replace(fields.id, changes.id);
    return Page(fields);
}

} // namespace kelu::relief

std::size_t std::hash<kelu::relief::Page>::operator()(const kelu::relief::Page& v) const noexcept {
    return kelu::records::hashFields(v.type(), v.id());
}
