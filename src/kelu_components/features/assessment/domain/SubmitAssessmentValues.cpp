#include "kelu_components/features/assessment/domain/SubmitAssessmentValues.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/services/AssessmentsRepositoryProvider.h"
#include "kelu_components/state/Container.h"

#include <QCoroTask>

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

void submitAssessmentValues(state::Container& container, state::Guard guard, nlohmann::json values,
                            std::function<void(FormSubmissionStatus)> setStatus) {
    setStatus(FormSubmissionStatus::inProgress);
    state::Container* const owner = &container;
    const QString userId = owner->read(moduleKeysManagerProvider.cell()).userId;
    const std::shared_ptr<assessments_repository::AssessmentsRepository> repository =
        owner->read(assessmentsRepositoryProvider.cell());
    // What the service accepted is counted and refreshes the catalogue even when the form was
    // left meanwhile; only the status belongs to the form.
    awaitSubmission(
        repository->submitAssessmentValue(userId, std::move(values)),
        [guard, owner, containerAlive = owner->lifetime(),
         setStatus = std::move(setStatus)](bool succeeded) {
            if (guard)
                setStatus(succeeded ? FormSubmissionStatus::success
                                    : FormSubmissionStatus::failure);
            if (!succeeded || !containerAlive)
                return;
            owner->invalidate(assessment_catalogue::assessmentsProvider.cell());
            owner->notifier(usageDataManagerProvider.notifier()).incrementAssessmentsSubmitted();
        });
}

} // namespace kelu::assessment
