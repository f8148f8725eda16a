/*
 * Fetches the catalogue for the current user and derives the completion counter from the same
 * list, so the counter needs no request of its own. A new list reaches the counter through its
 * watch.
 */
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/services/AssessmentsRepositoryProvider.h"

namespace kelu::assessment_catalogue {

using assessments_repository::AssessmentCategory;
using assessments_repository::AssessmentsRepository;

namespace {

QCoro::Task<std::vector<AssessmentCategory>> fetchCatalogue(state::Ref& ref) {
    // Only the user id is selected, so a change of user fetches again while changes to other
    // module keys do not.
    const QString userId = ref.watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.userId; }));
    // Read once: a new facade comes with a new launch, which rebuilds the pages anyway.
    const std::shared_ptr<AssessmentsRepository> repository =
        ref.read(assessmentsRepositoryProvider.cell());
    co_return co_await repository->getAssessmentCategories(userId);
}

} // namespace

// Counts entries, so a series is one however many questions it has. Categories of 3 and 1 entries,
// two of them complete, give 2 of 4.
AssessmentsCounter countAssessments(const std::vector<AssessmentCategory>& categories) {
    AssessmentsCounter counter;
    for (const AssessmentCategory& category : categories) {
        for (const auto& info : category.assessmentInfos()) {
            ++counter.total;
            if (info.isComplete())
                ++counter.completed;
        }
    }
    return counter;
}

const state::FutureProvider<std::vector<AssessmentCategory>>
    assessmentsProvider("assessmentsProvider", fetchCatalogue, state::Lifetime::AutoDispose);

const state::Provider<AssessmentsCounter> assessmentsCounterProvider(
    "assessmentsCounterProvider",
    [](state::Ref& ref) {
        const auto& list = ref.watch(assessmentsProvider.cell());
        // Gives 0 of 0 while the list is loading or has failed.
        if (!list.hasData())
            return AssessmentsCounter{};
        return countAssessments(*list.valueOrNull());
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::assessment_catalogue
