/*
 * Fetches the prescriptions of the current user through the repository. What the provider watches
 * decides when it fetches again, so the choice between watch and read below matters as much as the
 * call itself.
 */
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"

#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/services/PrescriptionsRepositoryProvider.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

#include <memory>

namespace kelu::prescriptions {

const state::FutureProvider<std::vector<BodySegmentExercise>> prescriptionsProvider(
    "prescriptionsProvider",
    [](state::Ref& ref) -> QCoro::Task<std::vector<BodySegmentExercise>> {
        // The selector narrows the watch to userId, so a change to another of the module's keys
        // does not start a new fetch.
        const QString userId = ref.watch(state::select(
            moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.userId; }));
        // Read, not watched: a new service facade alone does not fetch the list again.
        const std::shared_ptr<prescriptions_repository::PrescriptionsRepository> repository =
            ref.read(prescriptionsRepositoryProvider.cell());
        return repository->getBodySegmentExercises(userId);
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::prescriptions
