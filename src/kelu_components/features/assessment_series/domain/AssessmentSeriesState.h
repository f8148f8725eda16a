#pragma once

#include "assessments_repository/AssessmentInfo.h"
#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_components/features/assessment/domain/FormSubmissionStatus.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessment_series {

// The answers given so far in one series, and the question on screen (counting from 1).
// `answers` is keyed by the assessment id in decimal.
class AssessmentSeriesState {
public:
    using Answers = std::map<std::string, std::string>;

    struct Fields {
        assessments_repository::AssessmentInfo assessmentInfo{};
        assessments::Assessment currentAssessment{};
        int totalQuestions = 0;
        int currentNumberQuestion = 1;
        Answers answers{};
        std::string currentAnswerQuestion{};
        std::vector<assessments::Assessment> assessmentsSerie{};
        assessment::FormSubmissionStatus status = assessment::FormSubmissionStatus::initial;

        bool operator==(const Fields&) const = default;
    };
    struct Changes {
        std::optional<assessments::Assessment> currentAssessment{};
        std::optional<int> currentNumberQuestion{};
        std::optional<Answers> answers{};
        std::optional<std::string> currentAnswerQuestion{};
        std::optional<assessment::FormSubmissionStatus> status{};
    };

    explicit AssessmentSeriesState(Fields fields)
        : m_fields(std::move(fields)) {}

    AssessmentSeriesState copyWith(Changes changes) const;

    const assessments_repository::AssessmentInfo& assessmentInfo() const {
        return m_fields.assessmentInfo;
    }
    const assessments::Assessment& currentAssessment() const { return m_fields.currentAssessment; }
    int totalQuestions() const { return m_fields.totalQuestions; }
    int currentNumberQuestion() const { return m_fields.currentNumberQuestion; }
    const Answers& answers() const { return m_fields.answers; }
    const std::string& currentAnswerQuestion() const { return m_fields.currentAnswerQuestion; }
    const std::vector<assessments::Assessment>& assessmentsSerie() const {
        return m_fields.assessmentsSerie;
    }
    assessment::FormSubmissionStatus status() const { return m_fields.status; }

    // Ready to submit: on the last question, with an answer for every assessment of the series.
    // Counting distinct assessments keeps a series that lists one assessment twice completable
    // (its answers map can never hold one entry per question).
    bool isValid() const;
    bool isLastQuestion() const { return currentNumberQuestion() == totalQuestions(); }

    bool operator==(const AssessmentSeriesState&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessment_series
