// The prescription list and player on screen against the sandbox: real video, the module clock
// driven by hand.
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/TapGesture.h"
#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/prescription/PrescriptionContentViewModel.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"
#include "kelu_components/features/prescriptions/routes/PrescriptionsRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using kelu::ExercisePlayerElement;
using kelu::prescriptions::PrescriptionContentViewModel;
using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;

namespace {

// The sandbox's list with no answers, flattened: position -> name and duration.
struct Listed {
    const char* name;
    int seconds;
};
// The order matters: index i is both the position in the flattened list and the number in the
// card's object name.
const Listed kFlat[] = {{"Shoulder Rolls", 20}, {"Push-up", 30},         {"Cat Cow", 30},
                        {"Forearm Plank", 30},  {"Glute Bridge", 30},    {"Hip Flexor Stretch", 30},
                        {"Reverse Lunge", 40},  {"Bodyweight Squat", 30}};

// Searches depth first for a visible item named emptyImage. A hidden item ends its branch, so a
// placeholder under a hidden parent does not count. A null item gives false, so the result of a
// failed lookup can be passed in.
bool showsEmptyImage(QQuickItem* item) {
    if (!item || !item->isVisible())
        return false;
    if (item->objectName() == QLatin1String("emptyImage"))
        return true;
    for (QQuickItem* child : item->childItems())
        if (showsEmptyImage(child))
            return true;
    return false;
}

// Whether a card clips what it shows to its rounded corners.
bool clips(QQuickItem* item) {
    auto* card = item->findChild<QQuickItem*>(QStringLiteral("prescribedExerciseCard"));
    return card && card->property("clipContent").toBool();
}

class PrescriptionsScreen : public SandboxModuleTest {
protected:
    PrescriptionsScreen()
        : SandboxModuleTest({.apiKey = "rx-key", .userId = "rx-user"}) {}

    void SetUp() override {
        SandboxModuleTest::SetUp();
        // A fatal assertion inside launch() would leave just launch() itself; the wrapper makes it
        // end SetUp() as well.
        ASSERT_NO_FATAL_FAILURE(launch("prescriptions"));
        ASSERT_TRUE(harness->waitForText("SHOULDERS", 10000));
    }

    bool waitFor(const std::function<bool()>& done, int ms = 15000) {
        return processEventsUntil(done, ms);
    }
    // The player of the prescription on top, once its video is ready (the timer then runs).
    ExercisePlayerElement* readyPlayer(const QString& name) {
        ExercisePlayerElement* player = nullptr;
        const bool ready = waitFor([&] {
            QQuickItem* content = harness->findObject("prescriptionContent");
            player = content ? findUnder<ExercisePlayerElement>(content) : nullptr;
            return player && player->videoReady() && player->running() && harness->findText(name) &&
                   !harness->findObject("prescriptionLoading");
        });
        return ready ? player : nullptr;
    }
    PrescriptionContentViewModel* content() {
        QQuickItem* item = harness->findObject("prescriptionContent");
        return item ? findUnder<PrescriptionContentViewModel>(item) : nullptr;
    }
    void doubleTap(const QString& objectName) {
        harness->settle(); // a tap during a page transition is dropped
        QQuickItem* item = harness->findObject(objectName);
        ASSERT_NE(item, nullptr);
        const QPoint centre =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseDClick(&harness->window(), Qt::LeftButton, Qt::NoModifier, centre);
        kelu::test::processEventsFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() +
                                     20);
    }
    // Scrolls the list to its end, as a person would to reach the last segments. The list
    // makes its rows as they come into view, so its length is known once the end is there.
    void scrollListToEnd() {
        QQuickItem* body = harness->findObject("prescriptionsBody");
        ASSERT_NE(body, nullptr);
        for (int i = 0; i < 3; ++i) {
            const qreal end = body->property("originY").toReal() +
                              body->property("contentHeight").toReal() +
                              body->property("bottomMargin").toReal() - body->height();
            body->setProperty("contentY", end);
            ASSERT_TRUE(harness->settle());
        }
    }
    int viewed() { return usage().exercisesViewed; }
};

// Route names from the bottom up: one prescription over the list. Tests expect the same pair after
// moving to another exercise, which shows that the page is replaced and not stacked.
const QStringList kListAndOne{"prescriptions", "prescription"};

// A long list costs what is on screen: of 1,000 exercises in 200 segments only the sections
// near the view and the cards near each row's start are made, the heading once, in the first
// section; far down the list the last segment and, at its row's end, its last exercise show.
TEST(LongPrescriptions, MakesOnlyTheSectionsAndCardsNearTheScreenAndTheHeadingOnce) {
    using kelu::prescriptions::BodySegmentExercise;
    using kelu::prescriptions::PrescribedExercise;
    std::vector<BodySegmentExercise> segments;
    for (int s = 0; s < 200; ++s) {
        std::vector<PrescribedExercise> exercises;
        for (int e = 0; e < 5; ++e)
            exercises.push_back(
                PrescribedExercise({.id = s * 5 + e + 1,
                                    .name = "Exercise " + std::to_string(s * 5 + e + 1),
                                    .isBilateral = false,
                                    .exerciseCues = {}}));
        segments.push_back(BodySegmentExercise({.bodySegmentId = s + 1,
                                                .status = "RED",
                                                .label = "Segment " + std::to_string(s + 1),
                                                .prescribedExercises = exercises}));
    }
    kelu::test::ModuleHarness h;
    h.container().overrideWithValue(
        kelu::prescriptions::prescriptionsProvider.cell(),
        kelu::state::AsyncValue<std::vector<BodySegmentExercise>>::data(std::move(segments)));
    ASSERT_TRUE(h.openFromDirectory(kelu::PrescriptionsRoutes::prescriptionsPage()));
    ASSERT_TRUE(h.waitForText("SEGMENT 2", 10000));
    h.settle();
    QQuickItem* body = h.findObject("prescriptionsBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->property("count").toInt(), 200);
    // Made and not yet dropped: what the list's content holds, shown or not.
    const auto madeUnder = [](const QQuickItem* root, const std::function<bool(QQuickItem*)>& is) {
        int count = 0;
        std::function<void(const QQuickItem*)> walk = [&](const QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                count += is(child);
                walk(child);
            }
        };
        walk(root);
        return count;
    };
    QQuickItem* content = body->property("contentItem").value<QQuickItem*>();
    const auto sections = [&] {
        return madeUnder(content, [](QQuickItem* item) {
            return item->objectName().startsWith(QLatin1String("prescriptionsSection_"));
        });
    };
    const auto cards = [&] {
        return madeUnder(content, [](QQuickItem* item) {
            return item->objectName() == QLatin1String("prescribedExerciseCard");
        });
    };
    const auto headings = [&] {
        return madeUnder(content, [](QQuickItem* item) {
            return item->property("text").toString().startsWith(
                QLatin1String("Assessment-driven exercises"));
        });
    };
    EXPECT_GE(sections(), 3);
    EXPECT_LE(sections(), 8);
    EXPECT_GE(cards(), 6);
    EXPECT_LE(cards(), 4 * sections());
    EXPECT_EQ(headings(), 1);

    QMetaObject::invokeMethod(body, "positionViewAtEnd");
    ASSERT_TRUE(h.waitForText("SEGMENT 200", 5000));
    EXPECT_LE(sections(), 12);
    QQuickItem* last = h.findObject("prescriptionsSection_199");
    ASSERT_NE(last, nullptr);
    // Its sideways row: the one list inside the section.
    QQuickItem* row = nullptr;
    for (QQuickItem* item : last->findChildren<QQuickItem*>())
        if (!row && item->property("orientation").isValid())
            row = item;
    ASSERT_NE(row, nullptr);
    QMetaObject::invokeMethod(row, "positionViewAtEnd");
    EXPECT_TRUE(h.waitForText("Exercise 1000", 5000));
    EXPECT_LE(cards(), 4 * sections());
}

TEST_F(PrescriptionsScreen, ListsEverySegmentInCapitalsWithPositionsInDisplayOrder) {
    EXPECT_NE(harness->findText("Prescriptions"), nullptr);
    // Sections and cards are made as they come into view: each is checked where it is seen.
    const char* const labels[] = {"SHOULDERS", "THORACIC SPINE", "LOWER BACK", "HIPS",
                                  "HAMSTRINGS"};
    std::set<std::string> labelsSeen;
    std::set<int> seen;
    auto lookAtCards = [&] {
        for (const char* label : labels)
            if (harness->findText(label))
                labelsSeen.insert(label);
        for (int i = 0; i < 8; ++i) {
            QQuickItem* card = harness->findObject(QStringLiteral("prescribedExercise_%1").arg(i));
            if (!card || !card->isVisible())
                continue;
            seen.insert(i);
            EXPECT_EQ(card->property("title").toString(), kFlat[i].name) << i;
            // The one exercise without a picture says so in its card.
            EXPECT_EQ(showsEmptyImage(card), i == 3) << i;
            if (i == 3) {
                EXPECT_TRUE(clips(card)) << "the placeholder's corners are the card's";
            }
        }
    };
    lookAtCards();
    // A card's picture comes through the cache and shows in place of the spinner.
    QQuickItem* pictured = harness->findObject("prescribedExercise_2");
    ASSERT_TRUE(pictured);
    EXPECT_TRUE(harness->waitShown("cachedImagePicture", true, pictured, 10000));
    EXPECT_FALSE(harness->isShown("cachedImageProgress", pictured));
    EXPECT_FALSE(harness->isShown("cachedImageError", pictured));
    EXPECT_TRUE(clips(pictured)) << "the picture is clipped to the card's corners";
    scrollListToEnd();
    lookAtCards();
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(labelsSeen, std::set<std::string>(std::begin(labels), std::end(labels)));
    // Segments the service marks green prescribe nothing and are left out.
    EXPECT_EQ(harness->findText("NECK"), nullptr);
}

TEST_F(PrescriptionsScreen, TimerEndPreviewMovesOnByItselfAndBackReturnsToTheList) {
    ASSERT_TRUE(harness->tap("Push-up"));
    ASSERT_TRUE(waitForRoutes(kListAndOne));
    ExercisePlayerElement* player = readyPlayer("Push-up");
    ASSERT_NE(player, nullptr);
    // Push-up lasts 30 seconds, and the running timer has already taken off the first.
    EXPECT_EQ(player->timerText(), "0:29");

    // The full 30 seconds end the exercise and open the preview, which starts at 0:04. Four more
    // seconds bring it to 0:00, and the fifth moves on to the next exercise.
    harness->advance(30000);
    ASSERT_TRUE(waitFor([&] { return harness->findText("GET READY") != nullptr; }, 5000));
    EXPECT_NE(harness->findText("Cat Cow"), nullptr);
    EXPECT_NE(harness->findText("0:04"), nullptr);
    harness->advance(4000);
    EXPECT_NE(harness->findText("0:00"), nullptr);
    harness->advance(1000);

    // Position 2 in place of position 1: back goes to the list.
    ASSERT_TRUE(readyPlayer("Cat Cow"));
    EXPECT_EQ(harness->routeNames(), kListAndOne);
    EXPECT_EQ(harness->findText("GET READY"), nullptr);
    ASSERT_TRUE(harness->tapObject("customBackButton"));
    EXPECT_TRUE(waitForRoutes({"prescriptions"}));
}

TEST_F(PrescriptionsScreen, PreviewNextArrowMovesOnAtOnceAndTheLastWrapsToTheFirst) {
    scrollListToEnd();
    ASSERT_TRUE(harness->tap("Bodyweight Squat")); // position 7, the last
    ExercisePlayerElement* player = readyPlayer("Bodyweight Squat");
    ASSERT_NE(player, nullptr);
    // Ends the exercise early, so the preview opens without any advance of the module clock.
    ASSERT_TRUE(harness->tapObject("nextButton"));
    ASSERT_TRUE(waitFor([&] { return harness->findText("GET READY") != nullptr; }, 5000));
    EXPECT_NE(harness->findText("Shoulder Rolls"), nullptr);
    ASSERT_TRUE(harness->tapObject("previewNextButton"));
    ASSERT_TRUE(readyPlayer("Shoulder Rolls"));
    EXPECT_TRUE(waitForRoutes(kListAndOne));
    EXPECT_TRUE(waitFor([&] { return content() && content()->index() == 0; }, 5000));
}

// The preview's back arrow, or the platform's back, which does the same.
class PreviewBack : public PrescriptionsScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(PreviewBack, ReturnsToTheFinishedExerciseWhosePlayEndsItAgain) {
    const bool platformBack = GetParam();
    ASSERT_TRUE(harness->tap("Shoulder Rolls"));
    ExercisePlayerElement* player = readyPlayer("Shoulder Rolls");
    ASSERT_NE(player, nullptr);
    harness->advance(20000);
    ASSERT_TRUE(waitFor([&] { return content() && content()->previewOpen(); }, 5000));
    if (platformBack)
        ASSERT_TRUE(harness->back());
    else
        ASSERT_TRUE(harness->tapObject("previewBackButton"));
    ASSERT_TRUE(waitFor([&] { return !content()->previewOpen(); }, 5000));
    harness->advance(10000); // the closed preview never moves on
    EXPECT_EQ(player->timerText(), "0:00");
    EXPECT_NE(harness->findText("Shoulder Rolls"), nullptr);
    EXPECT_EQ(harness->routeNames(), kListAndOne);

    ASSERT_TRUE(harness->tapObject("playButton"));
    ASSERT_TRUE(waitFor([&] { return content()->previewOpen(); }, 5000));
    EXPECT_NE(harness->findText("Push-up"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ArrowOrPlatform, PreviewBack, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "PlatformBack" : "BackArrow");
                         });

TEST_F(PrescriptionsScreen, DoubleTapOnPreviousOpensTheOneBeforeInPlaceButNotBeforeTheFirst) {
    ASSERT_TRUE(harness->tap("Forearm Plank")); // position 3
    ASSERT_TRUE(readyPlayer("Forearm Plank"));
    // The button takes double taps only once the previous prescription is known.
    ASSERT_TRUE(waitFor([&] { return content() && content()->hasPrevious(); }, 5000));
    doubleTap("previousButton");
    ASSERT_TRUE(readyPlayer("Cat Cow"));
    // The replaced page may still be on its way out; the new one holds position 2.
    EXPECT_TRUE(waitFor([&] { return content() && content()->index() == 2; }, 5000));
    EXPECT_TRUE(waitForRoutes(kListAndOne));

    ASSERT_TRUE(harness->tapObject("customBackButton"));
    ASSERT_TRUE(waitForRoutes({"prescriptions"}));
    ASSERT_TRUE(harness->tap("Shoulder Rolls")); // position 0
    ExercisePlayerElement* first = readyPlayer("Shoulder Rolls");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(content()->hasPrevious());
    // Part way through its 20 seconds: a restart would put the timer back.
    harness->advance(5000);
    const int before = first->value();
    ASSERT_LT(before, 20);
    doubleTap("previousButton");
    // Past the double-tap interval, so a click taken for a tap would have restarted by now.
    harness->advance(kelu::TapGesture::intervalMs());
    harness->settle();
    EXPECT_EQ(readyPlayer("Shoulder Rolls"), first); // the same page, still playing
    EXPECT_LE(first->value(), before);
}

TEST_F(PrescriptionsScreen, TheExitReportCountsEveryExerciseScreenThatStarted) {
    ASSERT_TRUE(harness->tap("Push-up"));
    ASSERT_TRUE(readyPlayer("Push-up"));
    ASSERT_TRUE(harness->tapObject("nextButton"));
    ASSERT_TRUE(waitFor([&] { return content() && content()->previewOpen(); }, 5000));
    ASSERT_TRUE(harness->tapObject("previewNextButton"));
    ASSERT_TRUE(readyPlayer("Cat Cow"));
    // Push-up and Cat Cow have both started; the preview between them is not counted.
    EXPECT_EQ(viewed(), 2);
    // Clears whatever report may be waiting, so the one taken below comes from leaving the module.
    harness->takeReport();
    ASSERT_TRUE(harness->tapObject("customBackButton"));
    ASSERT_TRUE(waitForRoutes({"prescriptions"}));
    ASSERT_TRUE(harness->tapObject("customBackButton")); // the start page leaves the module
    const std::optional<QString> report = harness->takeReport();
    ASSERT_TRUE(report.has_value());
    // Still 2: going back to the list and out of the module adds nothing to the count.
    EXPECT_TRUE(report->contains("\"exercisesViewed\":2")) << report->toStdString();
}

} // namespace
