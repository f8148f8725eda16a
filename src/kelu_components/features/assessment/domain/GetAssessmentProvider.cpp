/*
 * Fetches an assessment through the shared repository, with the id as the family's key.
 */
#include "kelu_components/features/assessment/domain/GetAssessmentProvider.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_components/services/AssessmentsRepositoryProvider.h"

namespace kelu::assessment {

namespace {

QCoro::Task<assessments::Assessment> fetchAssessment(state::Ref& ref, const std::int64_t& id) {
    // Copied into the coroutine before it suspends, since the id arrives by reference; the
    // shared_ptr below likewise holds the repository through the await.
    const std::int64_t assessmentId = id;
    const std::shared_ptr<assessments_repository::AssessmentsRepository> repository =
        ref.read(assessmentsRepositoryProvider.cell());
    co_return co_await repository->getAssessment(assessmentId);
}

} // namespace

const state::FutureProviderFamily<assessments::Assessment, std::int64_t>
    getAssessmentProvider("getAssessmentProvider", fetchAssessment);

} // namespace kelu::assessment
