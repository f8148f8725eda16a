/*
 * Produces changed states as new objects that keep the same assessment, and turns the answers into
 * the JSON to submit, with its shape chosen by their number.
 */
#include "kelu_components/features/assessment/domain/AssessmentInputState.h"

namespace kelu::assessment {

AssessmentInputState::AssessmentInputState(assessments::Assessment assessment)
    : m_assessment(std::move(assessment)) {}

AssessmentInputState::AssessmentInputState(assessments::Assessment assessment,
                                           std::vector<std::string> answers, std::string answer,
                                           FormSubmissionStatus status)
    : m_assessment(std::move(assessment))
    , m_answers(std::move(answers))
    , m_answer(std::move(answer))
    , m_status(status) {}

// An unset field keeps the current value, while one set to an empty string replaces it;
// confirmAnswer() depends on this difference to clear the answer.
AssessmentInputState AssessmentInputState::copyWith(Changes changes) const {
    return AssessmentInputState(m_assessment, changes.answers.value_or(m_answers),
                                changes.answer.value_or(m_answer),
                                changes.status.value_or(m_status));
}

nlohmann::json AssessmentInputState::mapValues() const {
    const std::string key = std::to_string(m_assessment.id());
    switch (m_answers.size()) {
    case 1:
        return {{key, m_answers[0]}};
    case 2:
        // For id 7 with answers "4" and "5" this gives {"7": {"left_value": "4", "right_value":
        // "5"}}.
        return {{key, {{"left_value", m_answers[0]}, {"right_value", m_answers[1]}}}};
    default:
        return nlohmann::json::object();
    }
}

} // namespace kelu::assessment
