/*
 * Drives the workout pages against the in-process sandbox: the session builder, the loading page,
 * the overview and the pre-made sessions. Each test launches on the "workout" or "minis" route,
 * taps items by text or object name, and follows the route stack to see which page it reached. The
 * loading page waits on the module clock, so a test has to advance that clock to get past it;
 * other waits process events until a condition holds or a timeout ends them. The fixture's helpers
 * look items up anew on each call, since pages create and destroy them as the test goes.
 */
#include "ItemFinder.h"
#include "QtPrinters.h"
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;
using kelu::workout::BuildrSessionLoadingController;

namespace {

constexpr const char* kKey = "workout-key";

// The module on the in-process sandbox, started on one of the workout pages.
class WorkoutPagesTest : public SandboxModuleTest {
protected:
    WorkoutPagesTest()
        : SandboxModuleTest({.apiKey = kKey, .userId = "w-user"}) {}

    // Returns once the item exists, which says nothing about its position or visibility. Use
    // tapWhenPlaced() before tapping something that is still being laid out.
    bool waitForObject(const QString& name) {
        return processEventsUntil([&] { return harness->findObject(name) != nullptr; }, 5000);
    }
    // Looks once, without waiting. To check that a text is absent, first wait for something that
    // proves the page has its content.
    bool shows(const QString& text) { return harness->visibleTexts().contains(text); }
    QQuickItem* object(const QString& name) { return harness->findObject(name); }
    // A missing tile or text item gives "<no tile>", so a comparison with "" passes only for a
    // tile that is there and has no answers.
    QString answersSelectedOf(int questionId) {
        QQuickItem* tile = object("question-" + QString::number(questionId));
        auto* text = tile ? tile->findChild<QQuickItem*>("answersSelected") : nullptr;
        return text ? text->property("text").toString() : QStringLiteral("<no tile>");
    }
    // Whether the question's tile shows its answered tick.
    bool answeredTick(int questionId) {
        // A missing tile also gives false, so wait for the tile before expecting no tick.
        QQuickItem* tile = object("question-" + QString::number(questionId));
        return tile && harness->isShown("questionComplete", tile);
    }
    // Opens the question's tile and taps the answers, by their texts.
    void answer(int questionId, const QStringList& answers) {
        // The assertions return from this helper only, so after a failure the calling test carries
        // on with its next line. The id also indexes questionTitles and must be 0 to 3.
        const QString tile = "question-" + QString::number(questionId);
        ASSERT_TRUE(waitForObject(tile));
        ASSERT_TRUE(tapTextWhenPlaced(questionTitles[questionId]));
        for (const QString& each : answers)
            ASSERT_TRUE(tapTextWhenPlaced(each)) << each.toStdString();
    }
    // Whether an item named `name` is drawn inside `root`.
    static bool holds(const QQuickItem* root, const QString& name) {
        // Walks the visual tree through childItems() rather than findChild(), which follows
        // QObject ownership; the two trees can differ for items made by a view. The search goes
        // depth first, and the root's own name is not compared.
        for (QQuickItem* child : root->childItems())
            if (child->objectName() == name || holds(child, name))
                return true;
        return false;
    }
    // Taps the named item once it is laid out: grids and rows place their items a frame after
    // creating them, and a tap at the old place hits a neighbour.
    bool tapWhenPlaced(const QString& name) {
        // The lambda finds the item again at each check, so one that is recreated during layout is
        // still followed. The tap is skipped if the item never settles.
        return isPlaced([&] { return object(name); }) && harness->tapObject(name);
    }
    bool buildEnabled() {
        QQuickItem* button = object("buildSessionButton");
        return button && button->isEnabled();
    }
    // The loader's two seconds, on the module clock.
    void waitOutTheLoader() { harness->advance(BuildrSessionLoadingController::kWaitMs); }

    // Indexed by question id, so the order has to match the builder's questions. The texts are
    // what answer() taps to open a tile.
    const QStringList questionTitles{"Time", "Equipment", "Body Area", "Focus"};
};

} // namespace

TEST_F(WorkoutPagesTest, TheBuilderOpensTilesInOrderAndBuildsTheMatchingWorkout) {
    launch("workout");
    ASSERT_TRUE(harness->waitForText("Session Builder", 5000));
    ASSERT_TRUE(waitForObject("question-3"));
    // With nothing answered only Time may be opened; the other tiles exist but are disabled.
    for (int id = 1; id <= 3; ++id)
        EXPECT_FALSE(object("question-" + QString::number(id))->isEnabled()) << id;
    EXPECT_TRUE(object("question-0")->isEnabled());
    EXPECT_FALSE(buildEnabled());
    EXPECT_FALSE(answeredTick(0));

    // Time takes one answer, so tapping 15 after 30 replaces it. That also decides the workout
    // found later, whose overview reads "15 minutes".
    answer(0, {"30 min", "15 min"});
    EXPECT_EQ(answersSelectedOf(0), "15 min") << "single choice";
    EXPECT_TRUE(answeredTick(0));
    EXPECT_FALSE(answeredTick(1));
    EXPECT_TRUE(object("question-1")->isEnabled());
    EXPECT_FALSE(object("question-2")->isEnabled());
    answer(1, {"Yoga Mat", "Dumbbells"});
    EXPECT_EQ(answersSelectedOf(1), "Dumbbells\nYoga Mat") << "list order, not tap order";
    answer(2, {"Full Body"});
    // One length, two pieces of equipment and one body area make 1 + 2 + 1 = 4, so the button is
    // enabled before Focus is answered.
    EXPECT_TRUE(buildEnabled()) << "four answers in total";
    answer(3, {"Mobility"});

    // The answer tiles take their question's size.
    for (const auto& [name, width, height] :
         std::vector<std::tuple<QString, qreal, qreal>>{{"answer-3-1", 93, 166}}) {
        QQuickItem* tile = object(name);
        ASSERT_NE(tile, nullptr) << name.toStdString();
        EXPECT_EQ(tile->width(), width);
        EXPECT_EQ(tile->height(), height);
    }

    ASSERT_TRUE(harness->tapObject("buildSessionButton"));
    ASSERT_TRUE(waitForRoutes({"workout", "buildr-session-loading"}));
    EXPECT_TRUE(harness->waitForText("building your session"));
    // Stops one millisecond short of the wait and settles, so a page that moved on early would
    // show in the routes. The single millisecond after it must then bring the overview.
    harness->advance(BuildrSessionLoadingController::kWaitMs - 1);
    harness->settle();
    EXPECT_EQ(harness->routeNames(), (QStringList{"workout", "buildr-session-loading"}))
        << "the loading page stays two seconds";
    harness->advance(1);
    // The overview takes the loading page's place on the stack, which is why the back button
    // further down leads straight to the builder.
    ASSERT_TRUE(waitForRoutes({"workout", "buildr-session-overview"}));
    for (const char* text : {"FULL BODY", "Morning Mobility", "15 minutes", "6 exercises",
                             "Mobility", "None", "Warm-up", "Flow"})
        EXPECT_TRUE(harness->waitForText(text, 5000)) << text;
    // The last block is further down the page.
    EXPECT_FALSE(harness->findText("Cool-down"));
    // The negative y drags the content upwards and brings the later blocks into reach.
    ASSERT_TRUE(harness->drag("Flow", QPointF(0, -600)));
    EXPECT_TRUE(harness->waitForText("Cool-down", 5000));

    // Going back finds the builder afresh: the loader reset it.
    ASSERT_TRUE(harness->tapObject("customBackButton"));
    ASSERT_TRUE(waitForRoutes({"workout"}));
    ASSERT_TRUE(waitForObject("question-0"));
    EXPECT_EQ(answersSelectedOf(0), "");
    EXPECT_FALSE(answeredTick(0));
    EXPECT_FALSE(buildEnabled());
}

TEST_F(WorkoutPagesTest, AnswersThatFindNoWorkoutShowTheFixedFailureAndGoBack) {
    launch("workout");
    answer(0, {"15 min"});
    answer(1, {"Yoga Mat"});
    answer(2, {"Full Body"});
    // Four answers are enough to enable the button, so the request goes out; Power is the choice
    // that leaves this combination without a matching workout in the sandbox.
    answer(3, {"Power"});
    ASSERT_TRUE(harness->tapObject("buildSessionButton"));
    ASSERT_TRUE(waitForRoutes({"workout", "buildr-session-loading"}));
    waitOutTheLoader();
    ASSERT_TRUE(harness->waitForText("Workout not found with attributes selected", 5000));
    // The failure text replaces the loading text on the same page, and GO BACK then leaves that
    // page for the builder.
    EXPECT_FALSE(shows("building your session"));
    ASSERT_TRUE(harness->tap("GO BACK"));
    ASSERT_TRUE(waitForRoutes({"workout"}));
}

TEST_F(WorkoutPagesTest, TheOverviewsInfoDialogAndGetStartedCountingEveryPress) {
    launch("minis");
    ASSERT_TRUE(waitForObject("workoutItem-3"));
    EXPECT_FALSE(shows("Recommended for you")) << "no host categories: the grid";
    ASSERT_TRUE(tapWhenPlaced("workoutItem-3"));
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-loading"}));
    waitOutTheLoader();
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview"}));
    // Texts of the overview only (the grid beneath also names the template).
    ASSERT_TRUE(harness->waitForText("LOWER BODY", 10000));
    // The blocks are rows of a list made over frames, slower still in the sanitizer build.
    EXPECT_TRUE(harness->waitForText("Main Set", 10000));

    ASSERT_TRUE(waitForObject("exerciseInfoButton"));
    ASSERT_TRUE(tapWhenPlaced("exerciseInfoButton"));
    QQuickItem* dialog = nullptr;
    // The pointer is assigned inside the polled condition, because the dialog card may not exist,
    // or may still be hidden, at the first check.
    ASSERT_TRUE(processEventsUntil([&] {
        dialog = object("keluDialogCard");
        return dialog && dialog->isVisible();
    }));
    ASSERT_TRUE(processEventsUntil([&] { return object("cachedVideoPlayerWidget") != nullptr; }));

    ASSERT_TRUE(harness->tapObject("keluDialogClose"));
    // Closing the dialog has to destroy the player, not just hide it, as the lookup must come back
    // empty.
    ASSERT_TRUE(processEventsUntil([&] { return !object("cachedVideoPlayerWidget"); }));

    // Counts are compared with this starting value, so earlier usage does not matter. Pressing
    // twice for the same workout must give before + 1 and then before + 2.
    const int before = usage().workoutsStarted;
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(harness->tapObject("getStartedButton"));
        ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview", "workout-session-screen"}));
        EXPECT_EQ(usage().workoutsStarted, before + press);
        // Back from the session, as its leave dialog does.
        navigator()->pop();
        // The next press needs the overview on top again, so the loop waits for the pop to finish.
        ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview"}));
    }
}

TEST_F(WorkoutPagesTest, PreMadeSessionsShowTheGridTheCategoriesOrTheEmptyText) {
    struct Case {
        const char* name;
        QString userId;
        QString extra;
        QStringList shown;
        QStringList hidden;
        QStringList objects;
    };
    // This is a fragment of a JSON object, a key with its array and no outer braces, which
    // launchAs() takes as extra configuration. The adjacent raw strings join into one.
    const QString categories =
        QStringLiteral(R"("workout_categories":[{"name":"Quick wins","tags":["quick"]},)"
                       R"({"name":"Move","tags":["mobility"]},{"name":"Yoga","tags":["yoga"]},)"
                       R"({"name":"Untagged","tags":[]}])");
    // The first text in shown is the one waited for after the launch, so it must appear once the
    // page has its content. With categories set, Yoga and the tagless Untagged get no heading, and
    // Kettlebell Power, which the plain grid shows, is expected to be gone.
    const std::vector<Case> cases{
        {"grid",
         "w-user",
         {},
         {"Your Sessions", "Desk Break", "Kettlebell Power"},
         {"Recommended for you", "You don’t have any sessions yet!"},
         {"sliverWorkouts"}},
        {"recommended and categories",
         "w-user",
         categories,
         {"Recommended for you", "Quick wins", "Move", "Morning Mobility"},
         {"Yoga", "Untagged", "Kettlebell Power", "You don’t have any sessions yet!"},
         {"workoutRecommendedItem-1", "workoutCategory-Quick wins", "workoutCategory-Move"}},
        {"empty",
         SandboxServer::kUserWithoutSessions,
         {},
         {"You don’t have any sessions yet!"},
         {"Recommended for you"},
         {"emptyWorkouts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchAs(c.userId, "minis", c.extra);
        ASSERT_TRUE(harness->waitForText(c.shown.front(), 5000));
        ASSERT_TRUE(processEventsUntil([&] { return object("workoutPregeneratedContent"); }));
        for (const QString& text : c.shown)
            EXPECT_TRUE(harness->waitForText(text)) << text.toStdString();
        // This loop must come after the one above: shows() does not wait, so the absence of a text
        // means something only once the expected texts have arrived.
        for (const QString& text : c.hidden)
            EXPECT_FALSE(shows(text)) << text.toStdString();
        for (const QString& name : c.objects)
            EXPECT_NE(object(name), nullptr) << name.toStdString();
    }
}

TEST_F(WorkoutPagesTest, ARecommendedTemplateWithoutAPictureShowsTheEmptyImage) {
    launch("minis", R"("workout_categories":[{"name":"Move","tags":["mobility"]}])");
    ASSERT_TRUE(harness->waitForText("Recommended for you", 5000));
    // Desk Break has no picture; Morning Mobility has one.
    for (const auto& [name, empty] : std::vector<std::pair<QString, bool>>{
             {"workoutRecommendedItem-6", true}, {"workoutRecommendedItem-1", false}}) {
        // Clang 14 cannot capture a structured binding in a lambda.
        const QString item = name;
        SCOPED_TRACE(item.toStdString());
        ASSERT_TRUE(waitForObject(item));
        QQuickItem* image = nullptr;
        // The image is searched for in each round, as it may be created later than the item that
        // holds it.
        ASSERT_TRUE(processEventsUntil([&] {
            image = object(item)->findChild<QQuickItem*>("workoutRecommendedImage");
            return image != nullptr;
        }));
        // The placeholder is made only for an empty URL.
        const auto* placeholder = image->findChild<QQuickItem*>("emptyImage");
        // A placeholder that was never made and one that is hidden both count as false, so one
        // comparison serves both templates.
        EXPECT_EQ(placeholder && placeholder->isVisible(), empty);
        if (empty) {
            EXPECT_TRUE(kelu::host::ItemFinder::findByText(image, "No image found"));
        } else {
            // A picture arrives asynchronously, so its visibility is polled, while the placeholder
            // above is checked at once.
            EXPECT_TRUE(processEventsUntil([&] {
                const auto* picture = image->findChild<QQuickItem*>("cachedImagePicture");
                return picture && picture->isVisible();
            }));
        }
    }
}

TEST_F(WorkoutPagesTest, ATemplateInTwoCategoriesIsInBothRowsAndATapGeneratesThatTemplate) {
    launch("minis", R"("workout_categories":[{"name":"Quick wins","tags":["quick"]},)"
                    R"({"name":"Move","tags":["mobility"]}])");
    ASSERT_TRUE(harness->waitForText("Move", 5000));
    for (const char* category : {"workoutCategory-Quick wins", "workoutCategory-Move"}) {
        ASSERT_TRUE(waitForObject(category));
        // Both rows contain an item of the same name, so a lookup by name across the page could
        // not tell whether each row has its own. The search is therefore limited to one category
        // at a time.
        EXPECT_TRUE(processEventsUntil([&] { return holds(object(category), "workoutItem-6"); }))
            << category;
    }
    ASSERT_TRUE(tapWhenPlaced("workoutItem-6"));
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-loading"}));
    // The tap stores the template's id, 6, which is read here while the loader is still waiting.
    // The overview texts below then show that this template was the one generated.
    EXPECT_EQ(harness->container().read(kelu::workout::selectedWorkoutIdProvider.cell()), 6);
    waitOutTheLoader();
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview"}));
    EXPECT_TRUE(harness->waitForText("UPPER BODY", 5000));
    EXPECT_TRUE(harness->waitForText("Loosen Up"));
}

TEST_F(WorkoutPagesTest, BuildSessionAfterAPreMadeWorkoutGeneratesFromTheAnswers) {
    launch("minis");
    ASSERT_TRUE(waitForObject("workoutItem-5"));
    ASSERT_TRUE(tapWhenPlaced("workoutItem-5"));
    waitOutTheLoader();
    ASSERT_TRUE(harness->waitForText("Power Rounds", 5000));

    // Into the builder on the same run; the chosen template is still set.
    navigator()->push(kelu::WorkoutRoutes::sessionBuilderPage());
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview", "workout"}));
    // Opening the builder does not clear the id left by the earlier tap, so the test really starts
    // from a leftover choice of 5.
    EXPECT_EQ(harness->container().read(kelu::workout::selectedWorkoutIdProvider.cell()), 5);
    answer(0, {"45 min"});
    answer(1, {"Resistance Band"});
    answer(2, {"Upper Body"});
    answer(3, {"Strength"});
    ASSERT_TRUE(harness->tapObject("buildSessionButton"));
    // Pressing the button must empty the stored id at once; with 5 still set, the loader could
    // generate the pre-made template instead of using the answers.
    EXPECT_EQ(harness->container().read(kelu::workout::selectedWorkoutIdProvider.cell()),
              std::nullopt);
    ASSERT_TRUE(
        waitForRoutes({"minis", "buildr-session-overview", "workout", "buildr-session-loading"}));
    waitOutTheLoader();
    // The route name appears twice because the first overview stays on the stack beneath the
    // builder, while the new one replaces the loading page.
    ASSERT_TRUE(
        waitForRoutes({"minis", "buildr-session-overview", "workout", "buildr-session-overview"}));
    EXPECT_TRUE(harness->waitForText("UPPER BODY", 5000));
    EXPECT_TRUE(harness->waitForText("Upper Body Strength"));
    // "Power Rounds" belongs to the covered first overview, so it must not be among the visible
    // texts.
    EXPECT_FALSE(shows("Power Rounds"));
}
