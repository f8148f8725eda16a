/*
 * Sends launch updates through the keys manager of one module context and checks how two cells
 * built on those keys react: the API client is replaced after a launch even when the keys are
 * equal, while the HTTP client keeps the base URL it was built with until nobody listens to it.
 */
#include "kelu_api/KeluApi.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ApiClient.h"
#include "kelu_components/services/ApiClientProvider.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/http/HttpClient.h"

#include <gtest/gtest.h>

using namespace kelu;

namespace {
void launch(state::Container& c, const QString& base, const QString& key) {
    ModuleKeysUpdate u;
    u.apiBaseUrl = base;
    u.apiKey = key;
    c.notifier(moduleKeysManagerProvider.notifier()).updateModuleKeys(u);
}
} // namespace

TEST(ClientCells, ApiClientIsRebuiltOnEveryLaunchAndHttpClientReadsTheKeysOnce) {
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context(messenger.moduleEnd(), platform, {"c", {}, nullptr});
    state::Container& c = context.container();

    launch(c, "https://one.example/base", "k1");
    auto first = c.read(apiClientProvider.cell());
    launch(c, "https://one.example/base", "k1");
    auto second = c.read(apiClientProvider.cell());
    // Both launches carry the same keys, so the difference shows a rebuild per launch and not per
    // changed value.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->apiKey(), "k1");

    {
        // The subscription keeps the cell alive through the k2 launch. Leaving the block releases
        // it, so the cell is dropped and the next read builds a client from the new keys.
        auto sub = c.listenAny(httpClientProvider.cell(), [] {});
        auto client = c.read(httpClientProvider.cell());
        launch(c, "https://two.example", "k2");
        EXPECT_EQ(c.read(httpClientProvider.cell()), client); // read once, kept while in use
        EXPECT_EQ(client->requestUrl("/x").host(), "one.example");
    }
    EXPECT_FALSE(c.exists(httpClientProvider.cell()));
    EXPECT_EQ(c.read(httpClientProvider.cell())->requestUrl("/x").host(), "two.example");
}
