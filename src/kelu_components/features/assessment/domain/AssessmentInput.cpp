/*
 * Holds the answers to one assessment and replaces the whole state at each step. addAnswer writes
 * the value of the visible side, and confirmAnswer either opens the second side or passes
 * mapValues() to submitAnswers. The number of answers doubles as the step of a bilateral
 * assessment: one entry means the left side is showing, two the right.
 */
#include "kelu_components/features/assessment/domain/AssessmentInput.h"

#include "kelu_components/features/assessment/domain/SubmitAssessmentValues.h"

#include <functional>

namespace kelu::assessment {

AssessmentInputState AssessmentInput::build() {
    return AssessmentInputState(arg<assessments::Assessment>());
}

void AssessmentInput::addAnswer(const std::optional<std::string>& value) {
    if (!value)
        return;
    std::vector<std::string> answers = state().answers();
    if (!state().assessment().isBilateral()) {
        answers = {*value};
    } else if (answers.empty()) {
        answers.push_back(*value);
    } else if (answers.size() == 1) {
        answers[0] = *value;
    } else if (answers.size() == 2) {
        answers[1] = *value;
    } else {
        return;
    }
    setState(state().copyWith({.answers = std::move(answers), .answer = *value}));
}

void AssessmentInput::confirmAnswer() {
    const AssessmentInputState& current = state();
    const std::size_t count = current.answers().size();
    if (!current.assessment().isBilateral()) {
        if (count == 1)
            submitAnswers(current.mapValues());
        return;
    }
    if (count == 1) {
        std::vector<std::string> answers = current.answers();
        // The empty entry opens the right side: ["3"] becomes ["3", ""]. Clearing `answer` as well
        // makes isValid() false until addAnswer fills entry 1.
        answers.emplace_back();
        setState(current.copyWith({.answers = std::move(answers), .answer = std::string()}));
    } else if (count == 2) {
        submitAnswers(current.mapValues());
    }
}

void AssessmentInput::submitAnswers(nlohmann::json values) {
    // The callback copies the state current when it runs, so the answers stay in place.
    submitAssessmentValues(
        ref().container(), m_life.guard(), std::move(values),
        [this](FormSubmissionStatus status) { setState(state().copyWith({.status = status})); });
}

const state::NotifierProviderFamily<AssessmentInput, assessments::Assessment>
    assessmentInputProvider("assessmentInputProvider");

} // namespace kelu::assessment
