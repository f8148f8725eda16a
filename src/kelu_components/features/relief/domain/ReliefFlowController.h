#pragma once

#include "kelu_api/models/relief/ReliefResponse.h"
#include "kelu_components/state/AsyncNotifierProvider.h"
#include "kelu_components/state/GuardSource.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kelu::relief {

// Walks one relief flow: asks the service for the next page with every answer given in the
// flow so far and the node it answered last. Rebuilt from node 0, answers kept, whenever the
// service facade is (after each launch message).
class ReliefFlowController : public state::AsyncNotifier<ReliefResponse> {
public:
    // Answers by assessment id, both as text.
    using Values = std::map<std::string, std::string>;

    QCoro::Task<ReliefResponse> build() override;

    // Adds `values` to the answers (an answer replaces an earlier one for the same assessment),
    // goes to loading keeping the page held so far, and asks for the page after the held node.
    // A failure becomes the error state, still holding the earlier page.
    QCoro::Task<> fetchNextPage(std::optional<Values> values = std::nullopt);

    std::int64_t reliefId() const { return arg<std::int64_t>(); }
    const Values& newValues() const { return m_newValues; }

private:
    Values m_newValues;
    // Renewed by every request (a build too): only the newest publishes its outcome, and none
    // once the controller has gone with the module.
    state::GuardSource m_requests;
};

// One controller per relief id; it outlives its pages and lives as long as the module's state.
extern const state::AsyncNotifierProviderFamily<ReliefFlowController, std::int64_t>
    reliefFlowControllerProvider;

} // namespace kelu::relief
