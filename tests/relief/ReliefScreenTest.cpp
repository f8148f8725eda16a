// The relief flow on screen against the sandbox, which chooses every page.
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"

#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/relief/domain/ReliefFlowController.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using kelu::ExercisePlayerElement;
using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;

namespace {

// The path holds relief id 5, so a fault set on it touches the flow only in tests that launch with
// that id.
const std::string kNextPage = "/api/v1/relief/5/next_page";

class ReliefScreen : public SandboxModuleTest {
protected:
    ReliefScreen()
        : SandboxModuleTest({.apiKey = "relief-key", .userId = "relief-user"}) {}

    // The base launch uses fatal assertions, and those return only from the function they stand
    // in. The wrapper makes a failure there end this helper too, before it waits ten seconds for a
    // page that cannot come.
    void launch(int reliefId) {
        ASSERT_NO_FATAL_FAILURE(
            SandboxModuleTest::launch("relief", QStringLiteral(R"("reliefId":%1)").arg(reliefId)));
        ASSERT_TRUE(harness->waitForText("Welcome message", 10000));
    }
    bool waitFor(const std::function<bool()>& done, int ms = 15000) {
        return processEventsUntil(done, ms);
    }
    // The object is looked up again at each check, since a step's item may not exist yet when the
    // wait starts. An item that exists but is hidden does not count as shown.
    bool shown(const QString& objectName) {
        return waitFor([&] {
            QQuickItem* item = harness->findObject(objectName);
            return item && item->isVisible();
        });
    }
    // Waits until the prescription step has a player with its video ready and running. A null
    // result tells the caller that no player with a ready video was found in time, so callers
    // assert on it before using the pointer.
    ExercisePlayerElement* readyPlayer() {
        ExercisePlayerElement* player = nullptr;
        waitFor([&] {
            player = findUnder<ExercisePlayerElement>(harness->findObject("prescriptionContent"));
            return player && player->videoReady() && player->running();
        });
        return player && player->videoReady() ? player : nullptr;
    }
    int viewed() { return usage().exercisesViewed; }
};

// The flow stays one route above the welcome page. Comparing the route names with this list after
// a step shows that the step changed the content of that route and pushed nothing.
const QStringList kFlow{"relief", "relief-flow"};

TEST_F(ReliefScreen, PrescriptionThenInfographicThenTheEndAllInsideOneRoute) {
    launch(5);
    ASSERT_TRUE(harness->tap("GET STARTED"));
    ASSERT_TRUE(waitForRoutes(kFlow));

    // The prescription step: no position, so no previous; its timer's end moves the flow on.
    ExercisePlayerElement* player = readyPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(harness->findText("Cat Cow"), nullptr);
    EXPECT_FALSE(player->hasPreviousItem());
    harness->advance(30000);
    ASSERT_TRUE(shown("reliefInfographic"));
    // The step's content is made over frames after its page shows: wait for it.
    EXPECT_TRUE(harness->waitForText("Infographic", 5000));
    EXPECT_EQ(harness->findText("GET READY"), nullptr); // no preview in a flow
    EXPECT_EQ(harness->routeNames(), kFlow);

    ASSERT_TRUE(harness->tap("Continue"));
    ASSERT_TRUE(shown("reliefFlowSuccessPage"));
    EXPECT_TRUE(harness->waitForText("Confirmation message", 5000));
    EXPECT_EQ(harness->routeNames(), kFlow);
    // A prescription and an infographic have both been shown by now, and the count is 1: the
    // infographic adds nothing to it.
    EXPECT_EQ(viewed(), 1);

    // Another go starts from the welcome page with a fresh flow.
    ASSERT_TRUE(harness->tap("TRY ANOTHER MOVE"));
    ASSERT_TRUE(waitForRoutes({"relief"}));
    ASSERT_TRUE(harness->tap("GET STARTED"));
    ASSERT_NE(readyPlayer(), nullptr);
    EXPECT_NE(harness->findText("Cat Cow"), nullptr);

    // The next button moves on too.
    ASSERT_TRUE(harness->tapObject("nextButton"));
    ASSERT_TRUE(shown("reliefInfographic"));
    ASSERT_TRUE(harness->tap("Continue"));
    ASSERT_TRUE(shown("reliefFlowSuccessPage"));
    // Takes away a report that may already be waiting, so the one read after the next tap belongs
    // to that tap.
    harness->takeReport();
    ASSERT_TRUE(harness->tap("LEAVE FOR NOW"));
    const std::optional<QString> report = harness->takeReport();
    ASSERT_TRUE(report.has_value());
    // One exercise from each go: the counter runs on across flows, and the second exercise counts
    // although the next button ended it early.
    EXPECT_TRUE(report->contains("\"exercisesViewed\":2")) << report->toStdString();
    EXPECT_FALSE(harness->isOpen());
}

TEST_F(ReliefScreen, AFailedSecondRequestShowsTheErrorAndGetStartedShowsItAgain) {
    launch(5);
    ASSERT_TRUE(harness->tap("GET STARTED"));
    ASSERT_NE(readyPlayer(), nullptr);
    // Set after the player is ready, so the request for the first page has already succeeded and
    // the one made by the next button is the one that fails.
    sandbox->setFault(kNextPage, SandboxServer::Fault::withStatus(503));
    ASSERT_TRUE(harness->tapObject("nextButton"));
    ASSERT_TRUE(harness->waitForText("Something went wrong.", 5000));
    EXPECT_EQ(harness->routeNames(), kFlow);
    // With the fault gone a new request could succeed, so an error seen after the second GET
    // STARTED must be the one kept from before.
    sandbox->clearFaults();

    ASSERT_TRUE(harness->tap("GO BACK"));
    ASSERT_TRUE(waitForRoutes({"relief"}));
    ASSERT_TRUE(harness->tap("GET STARTED"));
    ASSERT_TRUE(waitForRoutes(kFlow));
    EXPECT_TRUE(harness->waitForText("Something went wrong.", 5000)); // the held error
    EXPECT_EQ(harness->findObject("reliefInfographic"), nullptr);
}

TEST_F(ReliefScreen, AnAssessmentStepShowsTheQuestionScreenInsideTheFlow) {
    launch(4);
    ASSERT_TRUE(harness->tap("GET STARTED"));
    ASSERT_TRUE(shown("assessmentContent"));
    EXPECT_TRUE(shown("reliefAssessment"));
    EXPECT_EQ(harness->routeNames(), kFlow);
}

TEST_F(ReliefScreen, AFlowThatEndsAtOnceShowsTheEndPageAndItsCloseLeaves) {
    // The sandbox ends relief 3 with its first answer, so the end page comes without any step
    // before it.
    launch(3);
    ASSERT_TRUE(harness->tap("GET STARTED"));
    ASSERT_TRUE(shown("reliefFlowSuccessPage"));
    harness->takeReport();
    ASSERT_TRUE(harness->tapObject("customCloseButton"));
    EXPECT_TRUE(harness->takeReport().has_value());
    EXPECT_FALSE(harness->isOpen());
}

} // namespace
