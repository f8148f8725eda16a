/*
 * Builds an HTTP client from the base URL, key and network object found at the moment of the call.
 * They are read, not watched, so an existing client keeps its values when the launch parameters
 * change later.
 */
#include "kelu_components/services/ApiClient.h"

#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/http/HttpClient.h"

namespace kelu {

std::shared_ptr<HttpClient> ApiClient::init() const {
    const ModuleKeys& keys = m_container.read(moduleKeysManagerProvider.cell());
    return std::make_shared<HttpClient>(keys.apiBaseUrl, keys.apiKey,
                                        m_container.read(moduleContextProvider.cell())->network());
}

const state::Provider<std::shared_ptr<HttpClient>> httpClientProvider(
    "httpClientProvider", [](state::Ref& ref) { return ApiClient(ref.container()).init(); },
    state::Lifetime::AutoDispose);

} // namespace kelu
