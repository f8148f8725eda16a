// Whole workouts as a person runs them, against the sandbox: from the builder or a pre-made
// template through the loading page and the overview, every screen of the session, to the
// complete screen and back; the leave dialog's exits on the way; the usage report at the end;
// and a session that finishes from the media cache after the media server has gone down.
#include "ItemFinder.h"
#include "QtPrinters.h"
#include "SandboxModuleTest.h"
#include "SessionScreen.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/features/workout/domain/WorkoutVideoPrefetch.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using kelu::ExercisePlayerElement;
using kelu::host::ItemFinder;
using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;
using namespace kelu::test::session_screen;
using kelu::workout::BuildrSessionLoadingController;

namespace {

constexpr const char* kKey = "runs-key";

// Builder answers that the sandbox matches with "desk break": one block "Loosen Up" of two
// exercises, twice.
const QStringList kDeskBreakAnswers{"15 min", "Yoga Mat", "Upper Body", "Mobility"};
const QStringList kDeskBreakRun{
    "phase PHASE 1 / 1 Loosen Up", "comingUp GET READY Shoulder Rolls",
    "exercise Move 1 of 4",        "comingUp TAKE A REST Neck Side Stretch",
    "exercise Move 2 of 4",        "comingUp TAKE A REST Shoulder Rolls",
    "exercise Move 3 of 4",        "comingUp TAKE A REST Neck Side Stretch",
    "exercise Last move",          "complete DESK BREAK"};

class WorkoutRuns : public SandboxModuleTest {
protected:
    WorkoutRuns()
        : SandboxModuleTest({.apiKey = kKey, .userId = "runner"}) {}

    // Taps the shown item once it stands still and no page transition runs.
    bool tapShown(const QString& name) {
        const bool placed = isPlaced([&] {
            QQuickItem* item = shownObject(name);
            return item && ItemFinder::isSettled(item) ? item : nullptr;
        });
        return placed && ItemFinder::tap(shownObject(name));
    }
    // Opens each question's tile in turn and taps its answer.
    void answerTheBuilder(const QStringList& answers) {
        const QStringList titles{"Time", "Equipment", "Body Area", "Focus"};
        ASSERT_TRUE(processEventsUntil([&] { return shownObject("question-3") != nullptr; }));
        for (qsizetype i = 0; i < titles.size(); ++i) {
            ASSERT_TRUE(tapTextWhenPlaced(titles[i])) << titles[i].toStdString();
            ASSERT_TRUE(tapTextWhenPlaced(answers[i])) << answers[i].toStdString();
        }
    }
    // The loading page, its two seconds on the module clock, then the overview in its place.
    void buildFromTheAnswers(const QStringList& below) {
        ASSERT_TRUE(tapShown("buildSessionButton"));
        ASSERT_TRUE(waitForRoutes(below + QStringList{"buildr-session-loading"}));
        ASSERT_TRUE(harness->waitForText("building your session"));
        harness->advance(BuildrSessionLoadingController::kWaitMs);
        ASSERT_TRUE(waitForRoutes(below + QStringList{"buildr-session-overview"}));
    }

    // The screen on show now, by its root's objectName; empty for none.
    QString screen() { return shownUnder(harness->window().contentItem()); }
    ExercisePlayerElement* player() { return playerUnder(harness->window().contentItem()); }
    bool waitForExercise() {
        return processEventsUntil(
            [&] { return screen() == kExercise && player() && player()->videoReady(); }, 15000);
    }
    // What the shown screen says, in a line: its kind and the texts that set it apart.
    QString summary() {
        const QString now = screen();
        const QStringList texts = ItemFinder::visibleTexts(shownObject(now));
        auto first = [&](const std::function<bool(const QString&)>& is) {
            for (const QString& text : texts)
                if (is(text))
                    return text;
            return QStringLiteral("?");
        };
        if (now == kPhase) {
            const QString phase = first([](const QString& t) { return t.startsWith("PHASE "); });
            const qsizetype at = texts.indexOf(phase);
            return "phase " + phase + " " + texts.value(at + 1);
        }
        if (now == kComingUp) {
            const QString label =
                first([](const QString& t) { return t == "GET READY" || t == "TAKE A REST"; });
            const qsizetype at = texts.indexOf(QStringLiteral("NEXT EXERCISE"));
            return "comingUp " + label + " " + texts.value(at + 1);
        }
        if (now == kExercise)
            return "exercise " + first([](const QString& t) {
                       return t.startsWith("Move ") || t == "Last move";
                   });
        if (now == kComplete)
            return "complete " + first([](const QString& t) { return t == t.toUpper(); });
        return now;
    }
    // Lets every count-down and exercise timer of the session run out on the module clock, one
    // second at a time, and notes each screen shown, until the complete screen.
    // Run by runToComplete on each exercise screen once its video is ready.
    std::function<void(ExercisePlayerElement*)> onExercise;
    QStringList runToComplete() {
        QStringList seen;
        for (int screens = 0; screens < 40; ++screens) {
            if (!processEventsUntil([&] { return !screen().isEmpty(); }, 15000))
                return seen << "no screen";
            const QString now = screen();
            if (now == kExercise && !waitForExercise())
                return seen << "exercise without its video";
            if (now == kExercise && onExercise)
                onExercise(player());
            seen << summary();
            if (now == kComplete || now == kError)
                return seen;
            QQuickItem* shown = shownObject(now);
            for (int second = 0; second < 120 && shownObject(now) == shown; ++second) {
                harness->advance(1000);
                kelu::test::processEventsFor(0);
            }
        }
        return seen << "no end";
    }
    // The counters of the usage report sent when the user leaves the module.
    QJsonObject leaveTheModule() {
        const std::optional<QString> report = exitAndTakeReport();
        return report ? QJsonDocument::fromJson(report->toUtf8()).object() : QJsonObject();
    }
    bool sessionAlive() {
        return harness->container().exists(kelu::workout::workoutSessionControllerProvider.cell());
    }
};

} // namespace

TEST_F(WorkoutRuns, FromTheBuilderToCompleteAndCloseReturnsToAFreshBuilder) {
    launch("workout");
    ASSERT_NO_FATAL_FAILURE(answerTheBuilder(kDeskBreakAnswers));
    ASSERT_NO_FATAL_FAILURE(buildFromTheAnswers({"workout"}));
    ASSERT_TRUE(harness->waitForText("Desk Break", 5000));
    EXPECT_TRUE(harness->waitForText("2 exercises"));

    ASSERT_TRUE(tapShown("getStartedButton"));
    ASSERT_TRUE(waitForRoutes({"workout", "buildr-session-overview", "workout-session-screen"}));
    EXPECT_EQ(runToComplete(), kDeskBreakRun);
    for (const char* text : {"Complete", "15 min", "4", "Upper Body", "Mobility"})
        EXPECT_TRUE(ItemFinder::findByText(shownObject(kComplete), text)) << text;

    ASSERT_TRUE(tapShown("sessionCompleteClose"));
    ASSERT_TRUE(waitForRoutes({"workout"}));
    EXPECT_TRUE(processEventsUntil([&] { return !sessionAlive(); }));
    // The loader reset the builder: fresh questions, nothing chosen, nothing to build.
    ASSERT_TRUE(processEventsUntil([&] { return shownObject("buildSessionButton") != nullptr; }));
    EXPECT_FALSE(shownObject("buildSessionButton")->isEnabled());

    const QJsonObject report = leaveTheModule();
    EXPECT_EQ(report.value("workoutsStarted").toInt(-1), 1);
    EXPECT_EQ(report.value("workoutsCompleted").toInt(-1), 1);
}

TEST_F(WorkoutRuns, APreMadeTemplateRunsTheSameWayAndCloseReturnsToTheSessions) {
    launch("minis");
    // Kettlebell Power: a warm-up, then two blocks of one name that run as one phase.
    ASSERT_TRUE(tapShown("workoutItem-5"));
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-loading"}));
    harness->advance(BuildrSessionLoadingController::kWaitMs);
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview"}));
    ASSERT_TRUE(harness->waitForText("Power Rounds", 5000));

    ASSERT_TRUE(tapShown("getStartedButton"));
    ASSERT_TRUE(waitForRoutes({"minis", "buildr-session-overview", "workout-session-screen"}));
    EXPECT_EQ(runToComplete(),
              (QStringList{"phase PHASE 1 / 3 Warm-up", "comingUp GET READY Jumping Jacks",
                           "exercise Move 1 of 6", "phase PHASE 2 / 3 Power Rounds",
                           "comingUp TAKE A REST Kettlebell Swing", "exercise Move 2 of 6",
                           "comingUp TAKE A REST Bodyweight Squat", "exercise Move 3 of 6",
                           "comingUp TAKE A REST Kettlebell Swing", "exercise Move 4 of 6",
                           "comingUp TAKE A REST Bodyweight Squat", "exercise Move 5 of 6",
                           "comingUp TAKE A REST Kettlebell Swing", "exercise Last move",
                           "complete KETTLEBELL POWER"}));

    ASSERT_TRUE(tapShown("sessionCompleteClose"));
    ASSERT_TRUE(waitForRoutes({"minis"}));
    ASSERT_TRUE(processEventsUntil([&] { return shownObject("workoutItem-5") != nullptr; }));

    const QJsonObject report = leaveTheModule();
    EXPECT_EQ(report.value("workoutsStarted").toInt(-1), 1);
    EXPECT_EQ(report.value("workoutsCompleted").toInt(-1), 1);
}

TEST_F(WorkoutRuns, TheLeaveDialogsThreeExitsThenASecondStartRunsToTheEnd) {
    launch("workout");
    ASSERT_NO_FATAL_FAILURE(answerTheBuilder(kDeskBreakAnswers));
    ASSERT_NO_FATAL_FAILURE(buildFromTheAnswers({"workout"}));
    ASSERT_TRUE(tapShown("getStartedButton"));
    ASSERT_TRUE(processEventsUntil([&] { return screen() == kPhase; }, 15000));
    ASSERT_TRUE(tapShown("sessionNextButton"));
    ASSERT_TRUE(processEventsUntil([&] { return screen() == kComingUp; }, 15000));
    ASSERT_TRUE(tapShown("sessionNextButton"));
    ASSERT_TRUE(waitForExercise());
    ExercisePlayerElement* exercise = player();
    ASSERT_TRUE(exercise->running());

    struct Exit {
        const char* button;
        bool runsAfter;
    };
    // The close button and "Stay and Finish" keep the session; "Leave Anyway" goes.
    for (const Exit& exit : {Exit{"keluDialogClose", false}, Exit{"alertConfirm", true}}) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(tapShown("sessionExerciseBackButton"));
        ASSERT_TRUE(harness->waitForText("Leave without finishing?"));
        EXPECT_FALSE(exercise->running());
        ASSERT_TRUE(tapShown(exit.button));
        ASSERT_TRUE(harness->waitForTextGone("Leave without finishing?"));
        EXPECT_EQ(player(), exercise);
        EXPECT_EQ(exercise->running(), exit.runsAfter);
        EXPECT_EQ(harness->routeNames(),
                  (QStringList{"workout", "buildr-session-overview", "workout-session-screen"}));
    }
    ASSERT_TRUE(tapShown("sessionExerciseBackButton"));
    ASSERT_TRUE(harness->waitForText("Leave without finishing?"));
    ASSERT_TRUE(tapShown("alertCancel"));
    ASSERT_TRUE(waitForRoutes({"workout", "buildr-session-overview"}));
    EXPECT_TRUE(processEventsUntil([&] { return !sessionAlive(); }));

    // The overview kept its workout: a second start begins again at phase 1.
    ASSERT_TRUE(tapShown("getStartedButton"));
    EXPECT_EQ(runToComplete(), kDeskBreakRun);
    ASSERT_TRUE(tapShown("sessionCompleteClose"));
    ASSERT_TRUE(waitForRoutes({"workout"}));

    const QJsonObject report = leaveTheModule();
    EXPECT_EQ(report.value("workoutsStarted").toInt(-1), 2);
    EXPECT_EQ(report.value("workoutsCompleted").toInt(-1), 1);
}

namespace {

struct MediaDownCase {
    const char* name;
    bool downBeforeTheOverview;
    QStringList run;
};

void PrintTo(const MediaDownCase& c, std::ostream* os) {
    *os << c.name;
}

class MediaDown : public WorkoutRuns, public ::testing::WithParamInterface<MediaDownCase> {};

} // namespace

// Every exercise of the run must show its video (runToComplete waits for it) before its timer
// is let run out.
TEST_P(MediaDown, TheSessionPlaysFromTheVideosFetchedForTheOverview) {
    const MediaDownCase& c = GetParam();
    const auto failMedia = [&] {
        sandbox->setFault("/media/*", SandboxServer::Fault::withStatus(503));
    };
    launch("workout");
    ASSERT_NO_FATAL_FAILURE(answerTheBuilder(kDeskBreakAnswers));
    if (c.downBeforeTheOverview)
        failMedia();
    ASSERT_NO_FATAL_FAILURE(buildFromTheAnswers({"workout"}));

    // The overview's background fetch of the two videos and their name and tip clips has ended.
    std::shared_ptr<kelu::workout::WorkoutVideoPrefetch> prefetch;
    ASSERT_TRUE(processEventsUntil(
        [&] {
            prefetch =
                harness->container().read(kelu::workout::workoutVideoPrefetchProvider.cell());
            return prefetch && prefetch->isDone();
        },
        10000));
    ASSERT_EQ(prefetch->urls().size(), 6);
    for (const QString& url : prefetch->urls())
        EXPECT_EQ(harness->context().mediaCache().lookup(QUrl(url)).has_value(),
                  !c.downBeforeTheOverview)
            << url.toStdString();
    if (!c.downBeforeTheOverview)
        failMedia();

    // Each exercise speaks its name and tips from the fetched copies, not from the failing host.
    QList<QStringList> spoken;
    onExercise = [&](ExercisePlayerElement* shown) {
        QStringList clips;
        for (const auto& clip : shown->audioPlayer()->clips())
            clips << (clip.location.startsWith("file:") ? "stored" : clip.location);
        spoken << clips;
    };
    ASSERT_TRUE(tapShown("getStartedButton"));
    EXPECT_EQ(runToComplete(), c.run);
    EXPECT_TRUE(sandbox->hasFault("/media/*"));
    if (!c.downBeforeTheOverview) {
        // Two exercises, each run twice.
        EXPECT_EQ(spoken, QList<QStringList>(4, QStringList{"stored", "stored"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Prefetch, MediaDown,
    ::testing::Values(MediaDownCase{"DownAfterThePrefetchRunsToComplete", false, kDeskBreakRun},
                      // Without the fetched files the first exercise streams from the failing
                      // server: its video never plays.
                      MediaDownCase{"DownBeforeTheOverviewTheFirstExerciseHasNoVideo",
                                    true,
                                    {"phase PHASE 1 / 1 Loosen Up",
                                     "comingUp GET READY Shoulder Rolls",
                                     "exercise without its video"}}),
    [](const auto& info) { return std::string(info.param.name); });
