/*
 * Fetches one prescribed exercise through the repository, with a separate cell for each id. The
 * cell holds the task's outcome until nothing watches it any more.
 */
#include "kelu_components/features/prescription/provider/GetPrescribedExerciseProvider.h"

#include "kelu_components/services/PrescriptionsRepositoryProvider.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

#include <memory>

namespace kelu::prescriptions {

const state::FutureProviderFamily<PrescribedExercise, std::int64_t> getPrescribedExerciseProvider(
    "getPrescribedExerciseProvider",
    [](state::Ref& ref, const std::int64_t& id) -> QCoro::Task<PrescribedExercise> {
        // Read, not watched: the repository is taken once for each fetch.
        const std::shared_ptr<prescriptions_repository::PrescriptionsRepository> repository =
            ref.read(prescriptionsRepositoryProvider.cell());
        return repository->getPrescribedExercise(id);
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::prescriptions
