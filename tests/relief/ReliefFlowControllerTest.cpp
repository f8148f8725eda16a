// The relief flow's controller against a loopback service whose next page depends on the node
// it is told and whose requests are recorded.
#include "RecordingServer.h"
#include "RunTask.h"
#include "TestEventLoop.h"

#include "kelu_api/ApiClientError.h"
#include "kelu_components/features/relief/domain/ReliefFlowController.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace kelu;
using kelu::relief::ReliefFlowController;
using kelu::relief::reliefFlowControllerProvider;
using kelu::relief::ReliefResponse;
using nlohmann::json;

namespace {

constexpr std::int64_t kRelief = 7;
// Spells out the id held in kRelief. The two must change together, or requests for kRelief would
// miss the handler set up in SetUp.
const std::string kPath = "/api/v1/relief/7/next_page";

class ReliefFlowControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.on("POST", kPath, [this](const httplib::Request& req, httplib::Response& res) {
            const int call = ++calls;
            if (call == failCall) {
                res.status = 500;
                res.set_content(R"({"success":false,"error_message":"boom"})", "application/json");
                return;
            }
            const json body = json::parse(req.body);
            // node 0 -> 31 (assessment 501) -> 32 (assessment 502) -> 33 (prescription) -> end
            const std::int64_t node = body.at("current_node").get<std::int64_t>();
            if (call == holdCall) {
                // Held until the test lets it go; answered as a page no other request leads to.
                std::unique_lock lock(gateMutex);
                gateOpen.wait(lock, [this] { return released; });
                res.set_content(
                    R"({"success":true,"result":{"node_id":99,"page":{"type":"Infographic","id":1}}})",
                    "application/json");
                return;
            }
            json result = {{"node_id", nullptr}, {"page", nullptr}};
            if (node == 0)
                result = {{"node_id", 31}, {"page", {{"type", "Assessment"}, {"id", 501}}}};
            else if (node == 31)
                result = {{"node_id", 32}, {"page", {{"type", "Assessment"}, {"id", 502}}}};
            else if (node == 32)
                result = {{"node_id", 33}, {"page", {{"type", "Prescription"}, {"id", 9}}}};
            res.set_content(json{{"success", true}, {"result", result}}.dump(), "application/json");
        });
        base = QString::fromStdString(server.start());
        launch("key-1");
    }

    // Reuses the stored base address, so a second call with another key acts as a new launch
    // against the same server, with its earlier requests still recorded.
    void launch(const QString& key) {
        ModuleKeysUpdate update;
        update.apiBaseUrl = base;
        update.apiKey = key;
        update.userId = QStringLiteral("u-1");
        container().notifier(moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
    }

    state::Container& container() { return context.container(); }
    ReliefFlowController& controller() {
        return container().notifier(reliefFlowControllerProvider.notifier(kRelief));
    }
    const state::AsyncValue<ReliefResponse>& flowState() {
        return container().read(reliefFlowControllerProvider(kRelief));
    }
    // Waits for the controller to leave loading; true when it did.
    bool settled() {
        return test::processEventsUntil([this] { return !flowState().isLoading(); });
    }
    // Gives nullopt both when no value is held and when the held value has a null node id. A test
    // for the end of the flow therefore has to check hasData() as well.
    std::optional<std::int64_t> node() {
        return flowState().hasValue() ? flowState().valueOrNull()->nodeId() : std::nullopt;
    }
    // Needs the task to finish without throwing, which it does even when the service answers 500:
    // that failure appears in flowState(), not here.
    void fetch(std::optional<ReliefFlowController::Values> values = std::nullopt) {
        ASSERT_TRUE(test::run(controller().fetchNextPage(std::move(values))).value);
    }
    // Parsed bodies in the order the requests arrived; comparing them as JSON makes spacing and
    // key order irrelevant.
    std::vector<json> bodies() const {
        std::vector<json> out;
        for (const test::RecordedRequest& r : server.requests())
            out.push_back(json::parse(r.body));
        return out;
    }
    static json body(std::int64_t node, json values) {
        return {{"current_node", node}, {"assessment_values", std::move(values)}};
    }

    void release() {
        {
            const std::lock_guard lock(gateMutex);
            released = true;
        }
        gateOpen.notify_all();
    }
    void TearDown() override { release(); }

    std::mutex gateMutex;
    std::condition_variable gateOpen;
    bool released = false;
    test::RecordingServer server;
    std::atomic<int> calls{0};
    std::atomic<int> failCall{0};
    std::atomic<int> holdCall{0};
    QString base;
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    // Declared after the messenger and the platform it is built from, so it is destroyed before
    // them.
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
};

TEST_F(ReliefFlowControllerTest, EveryRequestCarriesEveryAnswerSoFarAndTheHeldNode) {
    // The test asks for no first page, yet the first body recorded below has node 0 and no
    // answers: the controller makes that request by itself.
    ASSERT_TRUE(flowState().isLoading());
    ASSERT_TRUE(settled());
    EXPECT_EQ(node(), 31);

    fetch(ReliefFlowController::Values{{"501", "flat"}});
    EXPECT_EQ(node(), 32);
    fetch(ReliefFlowController::Values{{"502", "left"}});
    EXPECT_EQ(node(), 33);
    EXPECT_EQ(flowState().valueOrNull()->page()->type(), relief::PageType::prescription);
    fetch(); // the prescription step adds nothing
    // Tells the real end of the flow from a missing value, since node() is empty for both.
    ASSERT_TRUE(flowState().hasData());
    EXPECT_EQ(node(), std::nullopt);

    // The answers add up by assessment id: none, then 501, then 501 and 502, and the last body
    // repeats both because the fetch without values keeps what was gathered. The null node that
    // ends the flow causes no fifth request.
    EXPECT_EQ(bodies(), (std::vector<json>{body(0, json::object()), body(31, {{"501", "flat"}}),
                                           body(32, {{"501", "flat"}, {"502", "left"}}),
                                           body(33, {{"501", "flat"}, {"502", "left"}})}));
    for (const test::RecordedRequest& r : server.requests())
        EXPECT_EQ(r.header("Authorization"), "Apikey key-1");
}

TEST_F(ReliefFlowControllerTest, LoadingKeepsTheHeldPageAndALaterAnswerReplacesAnEarlierOne) {
    ASSERT_TRUE(settled());
    // The call is started but not yet awaited, which lets the test look at the state while the
    // request is still under way.
    auto task = controller().fetchNextPage(ReliefFlowController::Values{{"501", "flat"}});
    ASSERT_TRUE(flowState().isLoading());
    EXPECT_EQ(node(), 31); // still held while the request runs
    ASSERT_TRUE(test::run(std::move(task)).value);
    // Node 32 is held by now, yet the answer is for 501 again. It overwrites "flat" under the same
    // key, so the body has one entry, not two.
    fetch(ReliefFlowController::Values{{"501", "high"}});
    EXPECT_EQ(bodies().back(), body(32, {{"501", "high"}}));
    EXPECT_EQ(controller().newValues(), (ReliefFlowController::Values{{"501", "high"}}));
}

TEST_F(ReliefFlowControllerTest, AFailureKeepsTheHeldPageSoTheNextTrySendsItsNode) {
    ASSERT_TRUE(settled());
    // Request 1 was the first page, so the fetch below is the one that fails.
    failCall = 2;
    fetch(ReliefFlowController::Values{{"501", "flat"}});
    ASSERT_TRUE(flowState().hasError());
    // The error state still carries the earlier value, which is where the next attempt finds node
    // 31.
    EXPECT_EQ(node(), 31);
    try {
        std::rethrow_exception(flowState().error());
    } catch (const ApiClientError& e) {
        EXPECT_TRUE(
            e.cause().startsWith("POST /api/v1/relief/:reliefId/next_page returned status 500"))
            << e.cause().toStdString();
    } catch (...) {
        ADD_FAILURE() << "another failure";
    }

    // Reading again shows the held error; nothing is asked again.
    EXPECT_TRUE(container().read(reliefFlowControllerProvider(kRelief)).hasError());
    // One for the first page and one that failed; reading the state added none.
    EXPECT_EQ(server.requestCount(), 2u);

    // Passes no values, yet the body has "flat": the answer was stored although the request that
    // first carried it failed.
    fetch();
    EXPECT_EQ(node(), 32);
    EXPECT_EQ(bodies().back(), body(31, {{"501", "flat"}}));
}

TEST_F(ReliefFlowControllerTest, ANewLaunchStartsAgainFromNodeZeroWithTheGatheredAnswers) {
    // Held to the end of the test, so the provider has a listener when the keys change.
    const state::Subscription watching =
        container().listenAny(reliefFlowControllerProvider(kRelief), [] {});
    ASSERT_TRUE(settled());
    fetch(ReliefFlowController::Values{{"501", "flat"}});
    ASSERT_EQ(node(), 32);

    launch("key-2");
    // No fetch was called; the new keys alone put the flow back to loading.
    ASSERT_TRUE(flowState().isLoading());
    ASSERT_TRUE(settled());
    EXPECT_EQ(node(), 31);
    // Node 0 rather than the held 32 shows that the position is dropped, while the answer for 501
    // survives.
    EXPECT_EQ(bodies().back(), body(0, {{"501", "flat"}}));
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Apikey key-2");
}

TEST_F(ReliefFlowControllerTest, OutlivesItsPagesAndEachReliefIdHasItsOwn) {
    {
        // Stands in for an open page: leaving the inner block drops the subscription, and the
        // checks after it run with no listener.
        const state::Subscription page =
            container().listenAny(reliefFlowControllerProvider(kRelief), [] {});
        ASSERT_TRUE(settled());
        fetch(ReliefFlowController::Values{{"501", "flat"}});
    }
    ASSERT_TRUE(container().exists(reliefFlowControllerProvider(kRelief)));
    EXPECT_EQ(node(), 32);
    EXPECT_EQ(server.requestCount(), 2u);
    // Nothing has read relief id 8, and asking whether it exists does not create it.
    EXPECT_FALSE(container().exists(reliefFlowControllerProvider(8)));
}

TEST_F(ReliefFlowControllerTest, AnAnswerThatArrivesAfterANewerRequestOrANewLaunchIsDropped) {
    const state::Subscription watching =
        container().listenAny(reliefFlowControllerProvider(kRelief), [] {});
    ASSERT_TRUE(settled());
    struct Row {
        const char* name;
        // Starts what supersedes the held request and waits for it to settle.
        std::function<void()> supersede;
        std::int64_t expectedNode;
    };
    const std::vector<Row> rows = {
        {"a newer answer",
         [&] {
             fetch(ReliefFlowController::Values{{"501", "fast"}});
         },
         32},
        {"a new launch",
         [&] {
             launch("key-2");
             ASSERT_TRUE(settled());
         },
         31},
    };
    for (const Row& row : rows) {
        released = false;
        holdCall = calls + 1;
        auto held = controller().fetchNextPage();
        ASSERT_TRUE(test::processEventsUntil([&] { return calls == holdCall; })) << row.name;
        row.supersede();
        ASSERT_EQ(node(), row.expectedNode) << row.name;
        release();
        ASSERT_TRUE(test::run(std::move(held)).value) << row.name; // its answer has arrived
        EXPECT_EQ(node(), row.expectedNode) << row.name << ": the late page was published";
        EXPECT_TRUE(flowState().hasData()) << row.name;
    }
}

TEST_F(ReliefFlowControllerTest, AnAnswerThatArrivesAfterTheModuleWentTouchesNothing) {
    InProcessMessenger ownMessenger;
    auto own = std::make_unique<ModuleContext>(ownMessenger.moduleEnd(), platform,
                                               ModuleContextOptions{"own", {}, nullptr});
    ModuleKeysUpdate update;
    update.apiBaseUrl = base;
    update.apiKey = QStringLiteral("key-1");
    update.userId = QStringLiteral("u-1");
    own->container().notifier(moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
    const auto flow = [&]() -> const state::AsyncValue<ReliefResponse>& {
        return own->container().read(reliefFlowControllerProvider(kRelief));
    };
    ASSERT_TRUE(test::processEventsUntil([&] { return !flow().isLoading(); }));
    holdCall = calls + 1;
    auto held =
        own->container().notifier(reliefFlowControllerProvider.notifier(kRelief)).fetchNextPage();
    ASSERT_TRUE(test::processEventsUntil([&] { return calls == holdCall; }));
    own.reset(); // the module closes with the request on its way
    release();
    EXPECT_TRUE(test::run(std::move(held)).value);
}

} // namespace
