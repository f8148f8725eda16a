/*
 * Implements the copy-and-change step through which the series advances, and the test for whether
 * it can be submitted. The entry, the question count and the assessment list have no place in
 * Changes, so they stay fixed after construction.
 */
#include "kelu_components/features/assessment_series/domain/AssessmentSeriesState.h"

#include <algorithm>

namespace kelu::assessment_series {

// An unset optional keeps the old value, while a set one replaces it even when it holds an empty
// string or map.
AssessmentSeriesState AssessmentSeriesState::copyWith(Changes changes) const {
    Fields fields = m_fields;
    if (changes.currentAssessment)
        fields.currentAssessment = std::move(*changes.currentAssessment);
    if (changes.currentNumberQuestion)
        fields.currentNumberQuestion = *changes.currentNumberQuestion;
    if (changes.answers)
        fields.answers = std::move(*changes.answers);
    if (changes.currentAnswerQuestion)
        fields.currentAnswerQuestion = std::move(*changes.currentAnswerQuestion);
    if (changes.status)
        fields.status = *changes.status;
    return AssessmentSeriesState(std::move(fields));
}

bool AssessmentSeriesState::isValid() const {
    // The emptiness test is needed because std::all_of returns true for an empty range.
    if (!isLastQuestion() || m_fields.assessmentsSerie.empty())
        return false;
    return std::all_of(m_fields.assessmentsSerie.begin(), m_fields.assessmentsSerie.end(),
                       [this](const assessments::Assessment& assessment) {
                           return m_fields.answers.contains(std::to_string(assessment.id()));
                       });
}

} // namespace kelu::assessment_series
