#include "kelu_components/features/workout/data/WorkoutQuestion.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

WorkoutQuestion WorkoutQuestion::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return WorkoutQuestion({
        .id = r.requiredInt("id"),
        .question = r.requiredString("question"),
        .answers = r.requiredRecordList<QuestionAnswer>("answers"),
        .expanded = r.requiredBool("expanded"),
        .multipleChoice = r.requiredBool("multiple_choice"),
        .type = r.requiredString("type"),
        .icon = r.requiredString("icon"),
        .answersSelected = r.requiredString("answers_selected"),
    });
}

nlohmann::ordered_json WorkoutQuestion::toJson() const {
    return {
        {"id", m_fields.id},
        {"question", m_fields.question},
        {"answers", records::toJsonArray(m_fields.answers)},
        {"expanded", m_fields.expanded},
        {"multiple_choice", m_fields.multipleChoice},
        {"type", m_fields.type},
        {"icon", m_fields.icon},
        {"answers_selected", m_fields.answersSelected},
    };
}

WorkoutQuestion WorkoutQuestion::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.question, changes.question);
    records::replace(fields.answers, changes.answers);
    records::replace(fields.expanded, changes.expanded);
    records::replace(fields.multipleChoice, changes.multipleChoice);
    records::replace(fields.type, changes.type);
    records::replace(fields.icon, changes.icon);
    records::replace(fields.answersSelected, changes.answersSelected);
    return WorkoutQuestion(std::move(fields));
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::WorkoutQuestion>::operator()(
    const kelu::workout::WorkoutQuestion& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.question(), v.answers(), v.expanded(),
                                     v.multipleChoice(), v.type(), v.icon(), v.answersSelected());
}
