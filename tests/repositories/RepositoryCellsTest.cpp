/*
 * Checks that the repositories held in the state container follow the API settings sent by the
 * host. A launch message travels from the host channel through the in-process messenger to the
 * module, which puts a new facade in its cell, and the repository cells are rebuilt around it. Two
 * canned servers and different keys let a test tell which settings a request used. The tests also
 * cover change notices and a call that is still running when its repository is replaced.
 */
#include "CannedServer.h"
#include "Fixtures.h"
#include "RunTask.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_api/KeluApi.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/MethodChannel.h"
#include "kelu_components/services/ApiClientProvider.h"
#include "kelu_components/services/AssessmentsRepositoryProvider.h"
#include "kelu_components/services/MethodChannelService.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/PrescriptionsRepositoryProvider.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kelu;
using namespace kelu::test::repo;
using kelu::test::run;

namespace {

const QString kChannel = QStringLiteral("com.example.test_kelu_module/result");

class RepositoryCellsTest : public ::testing::Test {
protected:
    RepositoryCellsTest() {
        // The result is dropped because the read is done for its effect: it brings up the module's
        // side of the channel before the first launch message.
        context.container().read(invokeMethodChannelProvider.cell());
        for (CannedServer* s : {&first, &second})
            s->ok("GET", "/api/v1/body_segments/body_segment_exercises",
                  envelope(json::array({segment(1, {21})})));
    }

    // Sends a launch message over the host channel, as the host app does.
    void launch(const CannedServer& server, const std::string& key) {
        const QString message = QString::fromStdString(
            json{{"apiBaseUrl", server.base}, {"apiKey", key}, {"userId", "u-1"}}.dump());
        // A fatal assertion in a helper returns from the helper only, so the calling test carries
        // on after a failed launch.
        ASSERT_TRUE(run(host.invokeMethod("getResult", message)).value);
    }

    state::Container& container() { return context.container(); }

    // The servers, messenger and platform are declared before the context and host channel that
    // use them, so they are destroyed after them.
    CannedServer first;
    CannedServer second;
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {kChannel, {}, nullptr}};
    MethodChannel host{kChannel, messenger.hostEnd()};
};

} // namespace

TEST_F(RepositoryCellsTest, EveryLaunchMessageBuildsNewRepositoriesAroundTheNewFacade) {
    // The counters are captured by reference and declared before the watches, so they outlive
    // them.
    int assessmentNotices = 0;
    int prescriptionNotices = 0;
    const auto watchAssessments =
        container().listenAny(assessmentsRepositoryProvider.cell(), [&] { ++assessmentNotices; });
    const auto watchPrescriptions = container().listenAny(prescriptionsRepositoryProvider.cell(),
                                                          [&] { ++prescriptionNotices; });

    launch(first, "key-1");
    const auto assessments1 = container().read(assessmentsRepositoryProvider.cell());
    const auto prescriptions1 = container().read(prescriptionsRepositoryProvider.cell());
    // Compares pointers: the repository must hold the very facade that is now in the cell, not an
    // equal one.
    EXPECT_EQ(assessments1->api(), container().read(apiClientProvider.cell()));
    EXPECT_EQ(prescriptions1->api(), container().read(apiClientProvider.cell()));
    ASSERT_TRUE(run(prescriptions1->getBodySegmentExercises("u-1")).value);
    EXPECT_EQ(first.server.lastRequest().header("Authorization"), "Apikey key-1");

    // The same keys again still make a new facade, and so new repositories.
    launch(first, "key-1");
    const auto assessments2 = container().read(assessmentsRepositoryProvider.cell());
    // assessments1 still holds the old repository, so its address cannot be reused and different
    // pointers do mean different objects.
    EXPECT_NE(assessments2, assessments1);
    EXPECT_EQ(assessments2->api(), container().read(apiClientProvider.cell()));

    launch(second, "key-2");
    const auto prescriptions3 = container().read(prescriptionsRepositoryProvider.cell());
    EXPECT_NE(prescriptions3, prescriptions1);
    ASSERT_TRUE(run(prescriptions3->getBodySegmentExercises("u-1")).value);
    // One request in total: the earlier call went to the first server, and this one followed the
    // new address.
    EXPECT_EQ(second.server.requestCount(), 1u);
    EXPECT_EQ(second.server.lastRequest().header("Authorization"), "Apikey key-2");

    // Three launches have happened by now; the lower bound avoids fixing the exact number of
    // notices.
    EXPECT_GE(assessmentNotices, 2);
    EXPECT_GE(prescriptionNotices, 2);
}

TEST_F(RepositoryCellsTest, ACallInFlightFinishesAfterALaunchMessageReplacedItsRepository) {
    // Set by the test and polled by the answer callback, hence atomic. The callback gives up after
    // 1000 waits of 5 ms, about five seconds, so a failed test cannot block it forever.
    std::atomic<bool> release = false;
    first.set("GET", "/api/v1/partner_exercises/21",
              {200, envelope(exercise(21)), "application/json", [&] {
                   for (int i = 0; i < 1000 && !release; ++i)
                       std::this_thread::sleep_for(std::chrono::milliseconds(5));
               }});
    launch(first, "key-1");
    // A weak pointer keeps the test itself from prolonging the repository's life, which would make
    // the expiry check below meaningless.
    std::weak_ptr<prescriptions_repository::PrescriptionsRepository> old =
        container().read(prescriptionsRepositoryProvider.cell());
    // The shared pointer from lock() is gone after this statement, so from here on the test owns
    // the task but not the repository.
    auto task = old.lock()->getPrescribedExercise(21);

    launch(second, "key-2");
    // Must be checked before the answer is released: it shows that the repository is gone while
    // its call is pending, so the task has to finish without it.
    EXPECT_TRUE(old.expired()); // the cell let it go
    release = true;
    const auto outcome = run(std::move(task));
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->id(), 21);
}
