/*
 * Drives the session builder and the loader as a page would and then checks the HTTP requests that
 * reached the server. Canned replies are registered and the server started before the module keys
 * are set, since the base URL comes from that start. A test puts its input into the shared
 * container, either tapped answers or a chosen template id, and generate() then runs the loader to
 * its result. The recorded requests are the evidence: one generation call, its path and its raw
 * query.
 */
#include "RecordingServer.h"
#include "TestEventLoop.h"

#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>

#include <string>

using kelu::test::processEventsUntil;
using kelu::test::RecordingServer;
using namespace kelu::workout;

namespace {

// Answers both generation routes, so the tests tell the two apart by the request and not by the
// workout that comes back. It has to parse, because generate() asserts that the loader ends with
// data.
constexpr const char* kWorkout = R"({"success":true,"result":{"id":5,"partner_id":2,
    "created_at":"2024-01-02T03:04:05Z","updated_at":"2024-01-02T03:04:05Z",
    "workout_template_body":{"workout_name":"Core","workout_blocks":[],"workout_duration":20,
        "workout_modality":"Strength","workout_description":"d","workout_area_of_body":"Core"}}})";

// The real repository against a recording loopback server, the loader on a manual clock.
class WorkoutGenerationRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.reply("GET", "/api/v1/workout_templates/attributes", 200,
                     R"({"success":true,"result":{"Modality":["Strength","Power"],)"
                     R"("Duration":[30,45],"Area_of_body":["Core body"]}})");
        server.reply("GET", "/api/v1/exercises/equipment", 200,
                     R"({"success":true,"result":[{"id":3,"label":"Band"},)"
                     R"({"id":7,"label":"Bench"},{"id":9,"label":"Mat"}]})");
        server.reply("GET", "/api/v1/workout_templates/generate_workout_from_attributes", 200,
                     kWorkout);
        // The path is a pattern: \d+ lets one reply serve whichever template id a test selects.
        server.reply("GET", R"(/api/v1/workout_templates/\d+/generate_workout)", 200, kWorkout);
        const QString base = QString::fromStdString(server.start());
        kelu::ModuleKeysUpdate update;
        update.apiBaseUrl = base;
        update.apiKey = QStringLiteral("key-1");
        // The space is deliberate: it shows up as %20 in the expected queries and so proves that
        // the id is encoded.
        update.userId = QStringLiteral("user 7");
        container().notifier(kelu::moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
    }

    kelu::state::Container& container() { return context.container(); }
    const kelu::state::AsyncValue<std::vector<WorkoutQuestion>>& questions() {
        return container().read(buildrSessionInputControllerProvider.cell());
    }
    // Both arguments are zero-based positions, not server ids: tap(1, 1) is the second answer of
    // the second question, Bench, whose id is 7. The questions must have loaded first, as
    // requireValue() needs data.
    void tap(std::int64_t question, std::size_t at) {
        const WorkoutQuestion& q =
            questions().requireValue().at(static_cast<std::size_t>(question));
        container()
            .notifier(buildrSessionInputControllerProvider.notifier())
            .toggleAnswer(q.answers().at(at), q.multipleChoice());
    }
    // Starts the loader, waits out its two seconds and its call.
    void generate() {
        // The subscription is kept in a member so that the loader is still listened to after this
        // helper returns.
        loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
        // Moving the manual clock ends the wait at once; the HTTP reply still arrives through the
        // event loop, hence the polling that follows.
        clock.advance(BuildrSessionLoadingController::kWaitMs);
        ASSERT_TRUE(processEventsUntil([&] {
            return !container().read(buildrSessionLoadingControllerProvider.cell()).isLoading();
        }));
        ASSERT_TRUE(container().read(buildrSessionLoadingControllerProvider.cell()).hasData());
    }
    std::vector<kelu::test::RecordedRequest> generations() const {
        std::vector<kelu::test::RecordedRequest> out;
        // Both generation paths contain this text, while the attributes and equipment paths do
        // not, so the question fetches are left out.
        for (const auto& request : server.requests())
            if (request.path.find("generate_workout") != std::string::npos)
                out.push_back(request);
        return out;
    }

    RecordingServer server;
    kelu::ManualClock clock;
    kelu::InProcessMessenger messenger;
    kelu::DesktopPlatformServices platform;
    // Declared after the messenger, platform and clock it is built from, and before the
    // subscriptions. Members are destroyed in reverse, so the subscriptions end first and the
    // clock outlives the context that holds its address.
    kelu::ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, &clock}};
    kelu::state::Subscription builder;
    kelu::state::Subscription loading;
};

} // namespace

TEST_F(WorkoutGenerationRequestsTest, TheBuilderPathSendsTheAnswersInKeyOrder) {
    builder = container().listenAny(buildrSessionInputControllerProvider.cell(), [] {});
    ASSERT_TRUE(processEventsUntil([&] { return questions().hasData(); }));
    EXPECT_EQ(server.requests().at(0).path, "/api/v1/workout_templates/attributes");
    EXPECT_EQ(server.requests().at(1).path, "/api/v1/exercises/equipment");
    // The taps are out of order on purpose, with Bench before Band, so a query built in tap order
    // would fail the comparison below.
    tap(3, 0); // Strength
    tap(1, 1); // Bench, id 7
    tap(2, 0); // Core body
    tap(1, 0); // Band, id 3
    tap(0, 0); // 30 min
    generate();
    ASSERT_EQ(generations().size(), 1u);
    EXPECT_EQ(generations()[0].path, "/api/v1/workout_templates/generate_workout_from_attributes");
    // Compared undecoded, so order and escaping both count. Each equipment id is key and value
    // alike: Band gives available_equipment[3]=3, with the brackets sent as %5B and %5D.
    EXPECT_EQ(generations()[0].rawQuery,
              "duration=30&area_of_body=Core%20body&modality=Strength&user_id=user%207"
              "&available_equipment%5B3%5D=3&available_equipment%5B7%5D=7");
}

TEST_F(WorkoutGenerationRequestsTest, TheTemplatePathSendsOnlyTheUser) {
    // A set id makes the loader take the template path; 12 must then appear in the URL.
    container().notifier(selectedWorkoutIdProvider.notifier()).set(12);
    generate();
    ASSERT_EQ(generations().size(), 1u);
    EXPECT_EQ(generations()[0].path, "/api/v1/workout_templates/12/generate_workout");
    EXPECT_EQ(generations()[0].rawQuery, "user_id=user%207");
    EXPECT_EQ(server.requestCount(), 1u) << "the builder's questions are not fetched";
}
