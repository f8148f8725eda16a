#pragma once

#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_components/features/assessment/domain/FormSubmissionStatus.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kelu::assessment {

// The answers given to one assessment. For a bilateral assessment entry 0 of `answers` is the
// left value and entry 1 the right value; `answer` is what is chosen on the visible side.
class AssessmentInputState {
public:
    struct Changes {
        std::optional<std::vector<std::string>> answers{};
        std::optional<std::string> answer{};
        std::optional<FormSubmissionStatus> status{};
    };

    // Nothing answered yet.
    explicit AssessmentInputState(assessments::Assessment assessment);
    AssessmentInputState(assessments::Assessment assessment, std::vector<std::string> answers,
                         std::string answer, FormSubmissionStatus status);

    AssessmentInputState copyWith(Changes changes) const;

    const assessments::Assessment& assessment() const { return m_assessment; }
    const std::vector<std::string>& answers() const { return m_answers; }
    const std::string& answer() const { return m_answer; }
    FormSubmissionStatus status() const { return m_status; }

    // A value is chosen on the visible side: the confirm button is offered.
    bool isValid() const { return !m_answer.empty(); }
    // The answers as the service takes them, keyed by the assessment id in decimal: one answer as
    // its text, two as {"left_value", "right_value"}, any other count as an empty object.
    nlohmann::json mapValues() const;

    bool operator==(const AssessmentInputState&) const = default;

private:
    assessments::Assessment m_assessment;
    std::vector<std::string> m_answers;
    std::string m_answer;
    FormSubmissionStatus m_status = FormSubmissionStatus::initial;
};

} // namespace kelu::assessment
