/*
 * Builds the KeluApi facade from the launch keys and the module's network manager. The keys are
 * watched and trigger a rebuild; the manager is only read and does not.
 */
#include "kelu_components/services/ApiClientProvider.h"

#include "kelu_api/KeluApi.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

const state::Provider<std::shared_ptr<KeluApi>>
    apiClientProvider("apiClientProvider", [](state::Ref& ref) {
        const ModuleKeys& keys = ref.watch(moduleKeysManagerProvider.cell());
        QNetworkAccessManager& network = ref.read(moduleContextProvider.cell())->network();
        return std::make_shared<KeluApi>(keys.apiBaseUrl, keys.apiKey, network);
    });

} // namespace kelu
