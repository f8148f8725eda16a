/*
 * Walks through the assessments of one series and collects an answer for each. build() copies the
 * series out of the catalogue into the state, and from then on the steps work on that copy alone.
 * The question number, the assessment on screen and its recorded answer describe the same
 * question, so each step replaces them in a single setState. submitAnswers sends the collected map
 * and leaves it in the state.
 */
#include "kelu_components/features/assessment_series/domain/AssessmentSeries.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_components/features/assessment/domain/SubmitAssessmentValues.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeriesNotFound.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"

#include <functional>

namespace kelu::assessment_series {

using assessment::FormSubmissionStatus;
using assessments_repository::AssessmentCategory;
using assessments_repository::AssessmentInfo;

namespace {

// The one key for recording, finding and erasing an answer, and the name under which it is sent.
// An assessment listed twice in a series therefore has a single entry.
std::string keyOf(const assessments::Assessment& assessment) {
    return std::to_string(assessment.id());
}

} // namespace

AssessmentSeriesState AssessmentSeries::build() {
    const std::int64_t serieId = arg<std::int64_t>();
    state::Container& container = ref().container();
    // The list is only read, and only when it is there: the series never creates or fetches it.
    const std::vector<AssessmentCategory>* categories = nullptr;
    if (container.exists(assessment_catalogue::assessmentsProvider.cell())) {
        const auto& list = container.read(assessment_catalogue::assessmentsProvider.cell());
        // A list that is loading or has failed without a value leaves `categories` null, which
        // ends in the throw below.
        if (list.hasValue())
            categories = &*list.valueOrNull();
    }
    if (categories) {
        for (const AssessmentCategory& category : *categories) {
            for (const AssessmentInfo& info : category.assessmentInfos()) {
                if (info.serieId() != serieId)
                    continue;
                // The first entry with this identifier decides, even when a later one has
                // assessments. The check also protects front() below, which needs a non-empty
                // list.
                if (info.assessments().empty())
                    throw AssessmentSeriesNotFound();
                const auto& serie = info.assessments();
                return AssessmentSeriesState({.assessmentInfo = info,
                                              .currentAssessment = serie.front(),
                                              .totalQuestions = static_cast<int>(serie.size()),
                                              .currentNumberQuestion = 1,
                                              .answers = {},
                                              .currentAnswerQuestion = {},
                                              .assessmentsSerie = serie,
                                              .status = FormSubmissionStatus::initial});
            }
        }
    }
    throw AssessmentSeriesNotFound();
}

void AssessmentSeries::addAnswer(const std::optional<std::string>& value) {
    if (!value)
        return;
    AssessmentSeriesState::Answers answers = state().answers();
    // Answering the same question again overwrites its entry, so the map keeps the latest value.
    answers[keyOf(state().currentAssessment())] = *value;
    setState(state().copyWith({.answers = std::move(answers), .currentAnswerQuestion = *value}));
}

void AssessmentSeries::setNextAssessment() {
    const AssessmentSeriesState& current = state();
    const int next = current.currentNumberQuestion() + 1;
    if (next > current.totalQuestions())
        return;
    // Questions count from 1 and the vector from 0: stepping from question 2 gives next = 3 and
    // reads index 2. The check above keeps the index within the list.
    const assessments::Assessment& assessment =
        current.assessmentsSerie()[static_cast<std::size_t>(next - 1)];
    // A question without a recorded answer shows an empty one, which hides the page's button until
    // a value is chosen.
    const auto recorded = current.answers().find(keyOf(assessment));
    setState(current.copyWith({.currentAssessment = assessment,
                               .currentNumberQuestion = next,
                               .currentAnswerQuestion = recorded == current.answers().end()
                                                            ? std::string()
                                                            : recorded->second}));
}

void AssessmentSeries::setPreviousAssessment() {
    const AssessmentSeriesState& current = state();
    if (current.currentNumberQuestion() <= 1)
        return;
    // The edit is made on a copy, so the removed answer and the new question reach watchers
    // together.
    AssessmentSeriesState::Answers answers = current.answers();
    // Going back from question 3 to 2 drops the answer to 3 and keeps those to 1 and 2. When
    // nothing was chosen on screen, there is nothing to erase.
    if (!current.currentAnswerQuestion().empty())
        answers.erase(keyOf(current.currentAssessment()));
    const int previous = current.currentNumberQuestion() - 1;
    const assessments::Assessment& assessment =
        current.assessmentsSerie()[static_cast<std::size_t>(previous - 1)];
    const auto recorded = answers.find(keyOf(assessment));
    // Copied out before `answers` is moved into the new state below, because `recorded` points
    // into that map.
    std::string restored = recorded == answers.end() ? std::string() : recorded->second;
    setState(current.copyWith({.currentAssessment = assessment,
                               .currentNumberQuestion = previous,
                               .answers = std::move(answers),
                               .currentAnswerQuestion = std::move(restored)}));
}

void AssessmentSeries::submitAnswers() {
    // Starts as an object so that an empty map would be sent as {} and not as null. Answers "3" to
    // assessment 12 and "4" to 15 give {"12": "3", "15": "4"}.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [id, value] : state().answers())
        values[id] = value;
    // The callback holds a plain `this`, so it relies on the guard from m_life to keep it from
    // running once this object is gone.
    assessment::submitAssessmentValues(
        ref().container(), m_life.guard(), std::move(values),
        [this](FormSubmissionStatus status) { setState(state().copyWith({.status = status})); });
}

const state::NotifierProviderFamily<AssessmentSeries, std::int64_t>
    assessmentSeriesProvider("assessmentSeriesProvider");

} // namespace kelu::assessment_series
