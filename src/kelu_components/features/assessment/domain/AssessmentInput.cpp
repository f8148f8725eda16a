#include "kelu_components/features/assessment/domain/AssessmentInput.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/services/AssessmentsRepositoryProvider.h"

#include <functional>

namespace kelu::assessment {

namespace {

// Awaits the submission without anyone holding the returned task, then reports how it went.
QCoro::Task<> awaitSubmission(QCoro::Task<> submission, std::function<void(bool)> done) {
    bool succeeded = false;
    try {
        co_await std::move(submission);
        succeeded = true;
    } catch (...) {
        succeeded = false;
    }
    done(succeeded);
}

} // namespace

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
        answers.emplace_back();
        setState(current.copyWith({.answers = std::move(answers), .answer = std::string()}));
    } else if (count == 2) {
        submitAnswers(current.mapValues());
    }
}

void AssessmentInput::submitAnswers(nlohmann::json values) {
    setState(state().copyWith({.status = FormSubmissionStatus::inProgress}));
    state::Container* container = &ref().container();
    const QString userId = container->read(moduleKeysManagerProvider.cell()).userId;
    const std::shared_ptr<assessments_repository::AssessmentsRepository> repository =
        container->read(assessmentsRepositoryProvider.cell());
    const std::weak_ptr<bool> alive = m_alive;
    awaitSubmission(repository->submitAssessmentValue(userId, std::move(values)),
                    [this, alive, container](bool succeeded) {
                        if (alive.expired())
                            return;
                        if (!succeeded) {
                            setState(state().copyWith({.status = FormSubmissionStatus::failure}));
                            return;
                        }
                        setState(state().copyWith({.status = FormSubmissionStatus::success}));
                        if (alive.expired())
                            return;
                        container->invalidate(assessment_catalogue::assessmentsProvider.cell());
                        container->notifier(usageDataManagerProvider.notifier())
                            .incrementAssessmentsSubmitted();
                    });
}

const state::NotifierProviderFamily<AssessmentInput, assessments::Assessment>
    assessmentInputProvider("assessmentInputProvider");

} // namespace kelu::assessment
