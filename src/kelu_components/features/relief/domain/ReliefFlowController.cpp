/*
 * Runs the requests of one relief flow as coroutines: a build asks from node 0, a later step from
 * the node of the page held. Both send a copy of the answers gathered so far and share one guard
 * source, so a step that is overtaken by a build or by a newer step ends without touching the
 * state.
 */
#include "kelu_components/features/relief/domain/ReliefFlowController.h"

#include "kelu_api/KeluApi.h"
#include "kelu_api/resources/ReliefResource.h"
#include "kelu_components/services/ApiClientProvider.h"

namespace kelu::relief {

QCoro::Task<ReliefResponse> ReliefFlowController::build() {
    const std::shared_ptr<KeluApi> api = ref().watch(apiClientProvider.cell());
    // A step still in flight loses its guard here, so its late answer cannot replace the rebuilt
    // page.
    m_requests.supersede();
    Values values = m_newValues;
    const std::int64_t id = reliefId();
    // The facade stays alive in this frame while the request runs.
    ReliefResponse response = co_await api->reliefResource().nextPage(std::move(values), 0, id);
    co_return response;
}

QCoro::Task<> ReliefFlowController::fetchNextPage(std::optional<Values> values) {
    if (values) {
        for (auto& [key, value] : *values)
            m_newValues[key] = value;
    }
    // Taken before the state changes, because the node is read from it and both the loading and
    // the error state carry it on.
    const std::optional<ReliefResponse> held = state().valueOrNull();
    std::shared_ptr<KeluApi> api;
    try {
        api = ref().read(apiClientProvider.cell());
    } catch (...) {
        // Without this, an older request still running could later overwrite the error set here.
        m_requests.supersede();
        setState(state::AsyncValue<ReliefResponse>::error(std::current_exception(), held));
        co_return;
    }
    setState(state::AsyncValue<ReliefResponse>::loading(held));
    const state::Guard guard = m_requests.renew();
    // With no page held, or a page without a node id, the flow is asked from node 0, as in a
    // build.
    const std::int64_t node = held && held->nodeId() ? *held->nodeId() : 0;
    Values sent = m_newValues;
    const std::int64_t id = reliefId();

    std::optional<ReliefResponse> response;
    // The failure is kept instead of published in the handler, so the guard is checked before
    // either outcome reaches the controller.
    std::exception_ptr failure;
    try {
        response = co_await api->reliefResource().nextPage(std::move(sent), node, id);
    } catch (...) {
        failure = std::current_exception();
    }
    // The controller may have gone with the module, or a newer request may have started.
    if (!guard)
        co_return;
    if (response)
        setState(state::AsyncValue<ReliefResponse>::data(std::move(*response)));
    else
        setState(state::AsyncValue<ReliefResponse>::error(failure, held));
}

const state::AsyncNotifierProviderFamily<ReliefFlowController, std::int64_t>
    reliefFlowControllerProvider("reliefFlowControllerProvider", state::Lifetime::KeepAlive);

} // namespace kelu::relief
