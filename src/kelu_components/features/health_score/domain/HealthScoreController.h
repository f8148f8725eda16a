#pragma once

#include "kelu_components/features/health_score/domain/HealthScoreState.h"
#include "kelu_components/state/AsyncNotifierProvider.h"

#include <vector>

namespace kelu::health_score {

// Fetches the user's score and then the flags, and switches the listed flags between the short
// list and all of them. Recomputes when the user identifier changes.
class HealthScoreController : public state::AsyncNotifier<HealthScoreState> {
public:
    QCoro::Task<HealthScoreState> build() override;

    // Lists every flag (true) or the short list (false), keeping the score; no service call.
    // Rethrows the failure when there is no state to change; does nothing before the first
    // state has arrived.
    void setList(bool showAll);

    const std::vector<UserBodyFlag>& originalUserBodyFlags() const { return m_original; }
    const std::vector<UserBodyFlag>& shortList() const { return m_shortList; }

private:
    std::vector<UserBodyFlag> m_original;
    std::vector<UserBodyFlag> m_shortList;
};

// Created on first watch, discarded when unwatched.
extern const state::AsyncNotifierProvider<HealthScoreController> healthScoreControllerProvider;

} // namespace kelu::health_score
