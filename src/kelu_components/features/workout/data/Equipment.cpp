#include "kelu_components/features/workout/data/Equipment.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

Equipment Equipment::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return Equipment({
        .id = r.requiredInt("id"),
        .label = r.requiredString("label"),
    });
}

nlohmann::ordered_json Equipment::toJson() const {
    return {
        {"id", m_fields.id},
        {"label", m_fields.label},
    };
}

Equipment Equipment::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.label, changes.label);
    return Equipment(std::move(fields));
}

} // namespace kelu::workout

std::size_t
std::hash<kelu::workout::Equipment>::operator()(const kelu::workout::Equipment& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.label());
}
