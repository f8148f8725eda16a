// The list cell against a loopback service: it asks again for a new user only.
#include "RecordingServer.h"
#include "TestEventLoop.h"

#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>

using namespace kelu;
using kelu::prescriptions::prescriptionsProvider;

namespace {

constexpr const char* kPath = "/api/v1/body_segments/body_segment_exercises";

// Runs the list cell in a module context against a local server. SetUp() prepares the reply and
// the base URL, launch() hands that URL and a user to the module, and a subscription then starts
// the fetch. The reply arrives through the event loop, so settled() has to come before a check on
// a new request.
class PrescriptionsListCell : public ::testing::Test {
protected:
    void SetUp() override {
        // The reply is registered before the server starts, and the base URL is not known until
        // start() returns it.
        server.reply("GET", kPath, 200,
                     R"({"success":true,"result":[{"body_segment_id":2,"status":"RED",
                         "label":"Shoulders","prescribed_execises":[]}]})");
        base = QString::fromStdString(server.start());
    }
    // The URL and the key are the same on each call, so the user id is what can differ between two
    // launches.
    void launch(const QString& userId) {
        ModuleKeysUpdate update;
        update.apiBaseUrl = base;
        update.apiKey = QStringLiteral("list-key");
        update.userId = userId;
        context.container().notifier(moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
    }
    // Waits for loading to end, which does not say that data arrived; a test that needs data
    // checks for it separately.
    bool settled() {
        return test::processEventsUntil(
            [this] { return !context.container().read(prescriptionsProvider.cell()).isLoading(); });
    }

    test::RecordingServer server;
    QString base;
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    // Declared last because it is built from the messenger and the platform, and so it is also
    // destroyed before them.
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
};

TEST_F(PrescriptionsListCell, FetchesAgainWhenTheUserChangesAndOnlyThen) {
    launch("u-1");
    // Held to the end of the test. Without a listener the cell would be dropped and a later read
    // would fetch again, which would spoil the request counts.
    const state::Subscription page =
        context.container().listenAny(prescriptionsProvider.cell(), [] {});
    ASSERT_TRUE(settled());
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest().query.find("user_id")->second, "u-1");

    launch("u-1"); // a new launch message, the same user
    // No request is expected, so there is no event to wait for; the 50 ms give an unwanted one
    // time to arrive.
    test::processEventsFor(50);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(context.container().read(prescriptionsProvider.cell()).hasData());

    launch("u-2");
    ASSERT_TRUE(settled());
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.lastRequest().query.find("user_id")->second, "u-2");
}

TEST_F(PrescriptionsListCell, IsDroppedWhenNoPageWatchesItAndTheNextVisitFetchesAgain) {
    launch("u-1");
    {
        // This page lasts for the block. When its subscription goes, the cell goes with its list,
        // although the user has not changed.
        const state::Subscription page =
            context.container().listenAny(prescriptionsProvider.cell(), [] {});
        ASSERT_TRUE(settled());
    }
    EXPECT_FALSE(context.container().exists(prescriptionsProvider.cell()));
    const state::Subscription again =
        context.container().listenAny(prescriptionsProvider.cell(), [] {});
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requestCount(), 2u);
}

} // namespace
