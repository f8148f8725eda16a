#include "kelu_components/features/workout/data/QuestionAnswer.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

QuestionAnswer QuestionAnswer::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return QuestionAnswer({
        .id = r.requiredInt("id"),
        .questionId = r.requiredInt("question_id"),
        .description = r.requiredString("description"),
        .value = r.requiredString("value"),
        .selected = r.requiredBool("selected"),
    });
}

nlohmann::ordered_json QuestionAnswer::toJson() const {
    return {
        {"id", m_fields.id},
        {"question_id", m_fields.questionId},
        {"description", m_fields.description},
        {"value", m_fields.value},
        {"selected", m_fields.selected},
    };
}

QuestionAnswer QuestionAnswer::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.questionId, changes.questionId);
    records::replace(fields.description, changes.description);
    records::replace(fields.value, changes.value);
    records::replace(fields.selected, changes.selected);
    return QuestionAnswer(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::QuestionAnswer>::operator()(
    const kelu::workout::QuestionAnswer& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.questionId(), v.description(), v.value(),
                                     v.selected());
}
