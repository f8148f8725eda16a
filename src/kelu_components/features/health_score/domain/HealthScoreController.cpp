/*
 * Loads the health score and the flagged segments one after the other and publishes them as one
 * state. The full and the short list are also kept as members, so that setList can swap the listed
 * flags without asking the service again.
 */
#include "kelu_components/features/health_score/domain/HealthScoreController.h"

#include "kelu_components/features/health_score/data/HealthScoreRepository.h"
#include "kelu_components/persistence/ModuleKeysManager.h"

namespace kelu::health_score {

QCoro::Task<HealthScoreState> HealthScoreController::build() {
    // Selecting the identifier alone keeps changes to other module keys from recomputing the
    // build.
    const QString userId = ref().watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.userId; }));
    const std::shared_ptr<IHealthScoreRepository> repository =
        ref().watchValue(healthScoreRepositoryProvider.cell());
    // After a suspension this object may have been recomputed or destroyed. The calls still run
    // to their end (their answers go nowhere), but only a current build touches its members.
    const state::Guard guard = this->guard();

    const std::int64_t score = co_await repository->getUserHealthScore(userId);
    // Asked only once the score has arrived; if the score call throws, this one is never made and
    // both member lists stay as they were.
    std::vector<UserBodyFlag> flags = co_await repository->getUserBodyFlags(userId);
    // Counted before the lists are moved into the members.
    const auto total = static_cast<std::int64_t>(flags.size());
    std::vector<UserBodyFlag> shortList = HealthScoreState::shortListOf(flags);
    HealthScoreState result({.score = score, .userBodyFlags = shortList, .totalBodyFlags = total});
    if (guard) {
        m_original = std::move(flags);
        m_shortList = std::move(shortList);
    }
    co_return result;
}

void HealthScoreController::setList(bool showAll) {
    const state::AsyncValue<HealthScoreState>& current = state();
    if (!current.hasValue()) {
        // The failure is rethrown only when no value is held.
        if (current.hasError())
            std::rethrow_exception(current.error());
        return;
    }
    // totalBodyFlags is left out of the change, so canToggleFullList() answers the same in both
    // views.
    HealthScoreState next =
        current.valueOrNull()->copyWith({.userBodyFlags = showAll ? m_original : m_shortList});
    setState(state::AsyncValue<HealthScoreState>::data(std::move(next)));
}

const state::AsyncNotifierProvider<HealthScoreController>
    healthScoreControllerProvider("healthScoreControllerProvider", state::Lifetime::AutoDispose);

} // namespace kelu::health_score
