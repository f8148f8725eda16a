// The session page in a real window against the sandbox's media, with the module clock driven
// by hand: every screen of a run, the back rules, the leave dialog and the counters reported.
#include "ItemFinder.h"
#include "SandboxModuleTest.h"
#include "SessionScreen.h"
#include "TestEventLoop.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/TapGesture.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/workout/SessionClipPlayer.h"
#include "kelu_components/features/workout/WorkoutSessionCompleteModel.h"
#include "kelu_components/features/workout/WorkoutSessionShowExerciseModel.h"
#include "kelu_components/features/workout/WorkoutSessionShowPhaseModel.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/services/CachedFileProvider.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kelu::ExercisePlayerElement;

namespace {
// The spoken clips in the player's playlist now ("url:…" / "asset:…").
QStringList playlistOf(const ExercisePlayerElement* player) {
    // Copies the clips out as text, so a list taken now can be compared with one taken later,
    // after the player has changed. The player must not be null; callers wait for the exercise
    // screen first.
    QStringList out;
    for (const auto& clip : player->audioPlayer()->clips())
        out << clip.toString();
    return out;
}
} // namespace
using kelu::sandbox::SandboxServer;
using kelu::test::processEventsUntil;
using kelu::test::SandboxModuleTest;
using namespace kelu::test::session_screen;
using kelu::workout::ExerciseCue;
using kelu::workout::ExerciseData;
using kelu::workout::Workout;
using kelu::workout::WorkoutBlock;
using kelu::workout::WorkoutExercise;
using kelu::workout::WorkoutTemplateBody;

namespace {

// The sandbox's media of a few exercises.
struct Move {
    const char* name;
    const char* media; // file stem under /media
    // Handed on as the exercise's duration. The timer shows this number at once and ends a second
    // after 0, so 8 here keeps the exercise on screen for 9 seconds of module clock.
    std::int64_t seconds;
};
const Move kSquat{"Bodyweight Squat", "squat", 8};
const Move kPushUp{"Push-up", "push-up", 6};
const Move kBridge{"Glute Bridge", "glute-bridge", 7};

// A short form of a workout block that workoutOf expands. Repetitions multiply the entries of the
// session: two moves with 2 repetitions make four entries. The moves may be empty, which leaves
// nothing to run.
struct Block {
    std::string name;
    std::int64_t repetitions;
    std::vector<Move> moves;
};

// Launches the module for each test but opens no session; the test does that with openSession, or
// with countDownToTheFirstEntry to get past the first two screens. Steps that depend on time are
// moved with harness->advance, while the waits pump events until a condition holds or their
// time-out passes.
class SessionScreens : public SandboxModuleTest {
protected:
    SessionScreens()
        : SandboxModuleTest({.apiKey = "session-key", .userId = "session-user"}) {}

    // The launch is wrapped because an ASSERT inside a helper only returns from that helper.
    // Passing the fatal failure on makes googletest skip the test body, which would otherwise run
    // without a launched module.
    void SetUp() override {
        SandboxModuleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launch());
    }
    // The subscription was taken from the harness's container, so it is dropped before the base
    // class tears down. Left to the destructor, it would outlive that step, since members are
    // destroyed after TearDown.
    void TearDown() override {
        loader.reset();
        SandboxModuleTest::TearDown();
    }

    // Reads `base` for the media addresses, so it can be called only once SetUp has run. The id,
    // name, duration, modality and body area are the same for every workout built here; just the
    // blocks vary.
    Workout workoutOf(const std::vector<Block>& blocks) {
        std::vector<WorkoutBlock> out;
        for (const Block& block : blocks) {
            std::vector<WorkoutExercise> exercises;
            for (const Move& move : block.moves) {
                // The stem for one exercise's four files: "push-up" gives /media/push-up.mp4,
                // push-up.png, push-up-tip.mp3 and push-up-name.mp3. The failed look-up test
                // spells out the squat's .mp4 address itself, so a change of this pattern must be
                // made there too.
                const std::string media = base.toStdString() + "/media/" + move.media;
                exercises.push_back(WorkoutExercise(
                    {.duration = move.seconds,
                     .isTimed = true,
                     .exerciseType = "timed",
                     .exerciseData =
                         ExerciseData({.name = move.name,
                                       .exerciseVideoUrl = media + ".mp4",
                                       .exerciseImageUrl = media + ".png",
                                       .exerciseCues = {ExerciseCue(
                                           {.label = std::string("Cue of ") + move.name})},
                                       .exerciseAudioCueUrl = media + "-tip.mp3",
                                       .exerciseAudioNameUrl = media + "-name.mp3"})}));
            }
            // Block names are passed in lower case and the screens do the casing: "main set" is
            // expected as "Main Set" on the phase screen and as "MAIN SET" on the exercise screen.
            out.push_back(WorkoutBlock({.workoutExercises = exercises,
                                        .blockName = block.name,
                                        .numberOfRepetitions = block.repetitions}));
        }
        // The complete screen's "20 min" comes from this duration, not from adding up the moves'
        // seconds, which is why it holds for a workout that runs for well under a minute of
        // exercise.
        return Workout(
            {.id = 5,
             .workoutTemplateBody = WorkoutTemplateBody({.workoutName = "lower body blast",
                                                         .workoutBlocks = out,
                                                         .workoutDuration = 20,
                                                         .workoutModality = "Strength",
                                                         .workoutDescription = "Legs.",
                                                         .workoutAreaOfBody = "Lower Body"}),
             .partnerId = 1});
    }

    // The overview's place in the stack, then the session page on top, as "Get Started" opens
    // it; the loader holds `workout` as the overview keeps it.
    void openSession(const Workout& workout) {
        // The workout is put in place before the pages are pushed, so the session page finds it
        // when it opens.
        auto& container = harness->container();
        container.overrideWithValue(kelu::workout::buildrSessionLoadingControllerProvider.cell(),
                                    kelu::state::AsyncValue<Workout>::data(workout));
        // The callback is empty because no change needs handling; what matters is that the
        // provider has a listener for as long as the test runs.
        loader = std::make_unique<kelu::state::Subscription>(container.listenAny(
            kelu::workout::buildrSessionLoadingControllerProvider.cell(), [] {}));
        // Pushed first so that leaving the session has an overview to land on. The stack is then
        // directory, overview, session, which is the route list the tests compare with.
        navigator()->push(kelu::WorkoutRoutes::sessionDetailsPage());
        navigator()->push(kelu::WorkoutRoutes::sessionExercisesPage());
    }

    // Opens the session and lets the opening phase's and the first coming-up's count-downs run
    // out on the module clock.
    void countDownToTheFirstEntry(const Workout& workout) {
        openSession(workout);
        ASSERT_TRUE(waitForScreen(kPhase));
        // The count-down shows 5 down to 0 over 5000 ms and the next screen comes 1000 ms later,
        // hence 6000.
        harness->advance(6000);
        ASSERT_TRUE(waitForScreen(kComingUp));
        // Returns without waiting for the exercise screen, because a test may expect another one
        // here: with a failed video look-up it is the error screen. Callers wait for the screen
        // they want, and wrap this helper so that its own failures stop them.
        harness->advance(6000);
    }
    QStringList routes() { return harness->routeNames(); }
    // The session page gone: the overview is on top again.
    bool waitForTheOverview() {
        return processEventsUntil(
            [&] {
                return routes() == QStringList{"directory", "buildr-session-overview"};
            },
            3000);
    }
    bool shown(const QString& objectName) { return shownObject(objectName) != nullptr; }
    // Taps the shown item of that name (hidden dialogs hold buttons of the same names).
    bool tapShown(const QString& objectName) {
        // The results of this wait and the next are dropped on purpose of control flow: after a
        // time-out the code still goes on to the tap, and the tap's result is what the caller
        // gets.
        processEventsUntil([&] { return shown(objectName); }, 3000);
        // A tap while a page transition runs is dropped.
        processEventsUntil(
            [&] { return kelu::host::ItemFinder::isSettled(shownObject(objectName)); }, 3000);
        const bool tapped = kelu::host::ItemFinder::tap(shownObject(objectName));
        // Gives events queued by the tap a turn before the caller looks at the screen.
        kelu::test::processEventsFor(0);
        return tapped;
    }
    bool doubleTapShown(const QString& objectName) {
        processEventsUntil(
            [&] { return kelu::host::ItemFinder::isSettled(shownObject(objectName)); }, 3000);
        // Looked up again after the wait, since the wait reports only whether the condition held
        // and the item may be gone after a time-out.
        QQuickItem* item = shownObject(objectName);
        if (!item)
            return false;
        // QTest wants a point in the window, so the item's own centre is mapped to the scene. For
        // an item of 48 by 48 whose corner is at (100, 600), that is (124, 624).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseDClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        // True means that the double click was sent, not that anything answered it. The test of
        // the first entry needs this, as the button is expected to do nothing there.
        return true;
    }
    // The screen on show now, by its root's objectName; empty for none.
    QString screen() { return shownUnder(harness->window().contentItem()); }
    bool waitForScreen(const QString& name, int timeoutMs = 15000) {
        return processEventsUntil([&] { return screen() == name; }, timeoutMs);
    }
    template<class T>
    T* modelOf(const QString& screenName) {
        // Gives null both when the screen is not shown and when its model is of another type, so
        // callers assert on the pointer before using it. The pointer is the screen's own and
        // should not be used once that screen has gone.
        QQuickItem* item = shownObject(screenName);
        return item ? qobject_cast<T*>(item->property("model").value<QObject*>()) : nullptr;
    }
    ExercisePlayerElement* player() { return playerUnder(harness->window().contentItem()); }
    bool showsText(const QString& text) { return harness->findText(text) != nullptr; }
    bool sessionAlive() {
        // Turns false some time after the session page has left the stack, so tests poll it
        // instead of checking once.
        return harness->container().exists(kelu::workout::workoutSessionControllerProvider.cell());
    }
    // The exercise screen with its player set up and its video ready.
    bool waitForExercise() {
        // Two waits in a row, each with its own 15 seconds, so a failure can take up to 30. The
        // player is tested for null on every pass because it is looked up afresh and may not be
        // there yet.
        return waitForScreen(kExercise) &&
               processEventsUntil([&] { return player() && player()->videoReady(); }, 15000);
    }

    std::unique_ptr<kelu::state::Subscription> loader;
};

// What each screen of a run says, in order.
struct Expected {
    QString screen;
    // Each of these must be visible, but the screen may show more; the list does not have to be
    // complete.
    QStringList texts;
};

} // namespace

TEST_F(SessionScreens, RunsEveryScreenToCompleteAndCloseGoesBackPastTheOverview) {
    // Warm-up: squat; Main x2: push-up, bridge. Five entries, two phases.
    const Workout workout =
        workoutOf({{"warm-up", 1, {kSquat}}, {"main set", 2, {kPushUp, kBridge}}});
    openSession(workout);
    // A phase screen comes before the first entry of a block, not before each repetition, so the
    // second round of the main set has none. The label is "GET READY" for the first entry only;
    // the entry after phase 2 already says "TAKE A REST".
    const std::vector<Expected> run{
        {kPhase, {"STARTING IN", "0:05", "PHASE 1 / 2", "Warm-up"}},
        {kComingUp, {"GET READY", "0:05", "NEXT EXERCISE", "Bodyweight Squat"}},
        {kExercise, {"WARM-UP", "Bodyweight Squat", "0:08", "Strength", "Move 1 of 5"}},
        {kPhase, {"STARTING IN", "PHASE 2 / 2", "Main Set"}},
        {kComingUp, {"TAKE A REST", "Push-up"}},
        {kExercise, {"MAIN SET", "Push-up", "0:06", "Move 2 of 5"}},
        {kComingUp, {"TAKE A REST", "Glute Bridge"}},
        {kExercise, {"MAIN SET", "Glute Bridge", "Move 3 of 5"}},
        {kComingUp, {"TAKE A REST", "Push-up"}},
        {kExercise, {"Push-up", "Move 4 of 5"}},
        {kComingUp, {"TAKE A REST", "Glute Bridge"}},
        {kExercise, {"Glute Bridge", "Last move", "0:07"}},
        {kComplete,
         {"LOWER BODY BLAST", "Complete", "Time", "20 min", "Exercises", "5", "Body Area",
          "Lower Body", "Focus", "Strength"}},
    };
    // Seconds of each entry with the repetitions written out: squat 8, then push-up 6 and bridge
    // 7, twice. They must stay in the order of the exercise rows above, because `entry` moves on
    // only when such a row is reached.
    std::vector<std::int64_t> durations{8, 6, 7, 6, 7};
    std::size_t entry = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const Expected& step = run[i];
        SCOPED_TRACE("screen " + std::to_string(i + 1) + " " + step.screen.toStdString());
        ASSERT_TRUE(step.screen == kExercise ? waitForExercise() : waitForScreen(step.screen))
            << "shows " << screen().toStdString();
        for (const QString& text : step.texts)
            EXPECT_TRUE(showsText(text)) << text.toStdString() << " among "
                                         << harness->visibleTexts().join(" | ").toStdString();
        if (step.screen == kPhase || step.screen == kComingUp) {
            // Shown from 5 down to 0; the next screen comes a second after 0.
            harness->advance(5000);
            EXPECT_TRUE(showsText("0:00"));
            EXPECT_EQ(screen(), step.screen);
            // Pins the change to the millisecond: at 5999 ms the same screen must still be up, and
            // the last millisecond brings the next. That one is checked by the wait at the top of
            // the next pass.
            harness->advance(999);
            EXPECT_EQ(screen(), step.screen);
            harness->advance(1);
        } else if (step.screen == kExercise) {
            // The workout timer shows D at once and ends a second after 0.
            const std::int64_t d = durations[entry++];
            // For the squat, 8000 ms brings the timer to 0:00 with the screen still up, and the
            // further 1000 ms below ends it, 9000 ms in all.
            harness->advance(d * 1000);
            EXPECT_TRUE(showsText("0:00"));
            EXPECT_EQ(screen(), kExercise);
            harness->advance(1000);
        }
    }
    // Counted on reaching the complete screen, before Close is tapped. The same check after
    // closing shows that Close does not count the workout a second time.
    EXPECT_EQ(usage().workoutsCompleted, 1);
    EXPECT_EQ(routes(),
              (QStringList{"directory", "buildr-session-overview", "workout-session-screen"}));

    ASSERT_TRUE(tapShown("sessionCompleteClose"));
    // Close skips the overview: both the session page and the page below it leave the stack, where
    // the back actions return to the overview.
    ASSERT_TRUE(processEventsUntil([&] { return routes() == QStringList{"directory"}; }, 3000));
    EXPECT_TRUE(processEventsUntil([&] { return !sessionAlive(); }, 3000));
    EXPECT_EQ(usage().workoutsCompleted, 1);

    const std::optional<QString> report = exitAndTakeReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->contains("\"workoutsCompleted\":1")) << report->toStdString();
}

TEST_F(SessionScreens, PhaseAndCompleteScreensPlayTheirClipAndStopItInTheBackground) {
    openSession(workoutOf({{"only", 1, {kSquat}}}));
    ASSERT_TRUE(waitForScreen(kPhase));
    auto* phase = modelOf<kelu::workout::WorkoutSessionShowPhaseModel>(kPhase);
    ASSERT_NE(phase, nullptr);
    ASSERT_NE(phase->clip()->player(), nullptr);
    EXPECT_EQ(phase->clip()->player()->clips(),
              (QList<kelu::AudioClip>{kelu::AudioClip::asset("assets/audio/audio-welcome.mp3")}));
    EXPECT_TRUE(phase->clip()->player()->isPlaying());
    ASSERT_TRUE(phase->clip()->audioSession()->configuration().has_value());
    EXPECT_EQ(*phase->clip()->audioSession()->configuration(),
              kelu::AudioSessionConfiguration::speech());
    // Sends the platform's signal by hand, so the clip's reaction can be tested without really
    // putting the window in the background.
    emit harness->context().platform().paused();
    EXPECT_FALSE(phase->clip()->player()->isPlaying());
    // The count-down goes on in the background.
    EXPECT_TRUE(phase->timer()->isRunning());

    // No resume is signalled, yet the run goes on to the complete screen. `phase` is not used from
    // here on, as its screen is about to be replaced.
    harness->advance(6000);
    ASSERT_TRUE(waitForScreen(kComingUp));
    harness->advance(6000);
    ASSERT_TRUE(waitForExercise());
    // The 8 seconds of the squat and the second after 0. It is the only entry, so the complete
    // screen follows directly.
    harness->advance(9000);
    ASSERT_TRUE(waitForScreen(kComplete));
    auto* complete = modelOf<kelu::workout::WorkoutSessionCompleteModel>(kComplete);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->clip()->player()->clips(),
              (QList<kelu::AudioClip>{kelu::AudioClip::asset("assets/audio/audio-complete.mp3")}));
    EXPECT_TRUE(complete->clip()->player()->isPlaying());
    emit harness->context().platform().paused();
    EXPECT_FALSE(complete->clip()->player()->isPlaying());
}

namespace {

// Where a back action is taken and where it leads.
struct BackCase {
    // Also becomes the last part of the test's name, so it must be unique among the cases and hold
    // only characters that googletest accepts in a name, such as letters and digits.
    const char* name;
    // Forward steps from the opening phase before the back action: each ends the shown
    // screen's count-down or exercise.
    int forward;
    // Asserted before the back action is taken, so a wrong number of forward steps fails there and
    // not as a wrong back rule.
    QString screenBefore;
    // objectName of the button, "doubleTapPrevious", or "platformBack" (the phone's back,
    // which does what the screen's own back arrow does)
    QString action;
    // Empty when the session page itself should go. The test then waits for the overview and
    // returns, so textsAfter is not looked at.
    QString screenAfter;
    QStringList textsAfter;
};

// Googletest finds this by argument-dependent lookup and prints the name in its messages; without
// it, it would fall back to dumping the struct's bytes.
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionBack : public SessionScreens, public ::testing::WithParamInterface<BackCase> {};

} // namespace

TEST_P(SessionBack, GoesWhereTheScreenSays) {
    const BackCase& c = GetParam();
    // Block A: squat, push-up; block B: bridge.
    openSession(workoutOf({{"block a", 1, {kSquat, kPushUp}}, {"block b", 1, {kBridge}}}));
    ASSERT_TRUE(waitForScreen(kPhase));
    // Where the steps lead: 0 phase A, 1 coming up squat, 2 squat, 3 coming up push-up, 4 push-up,
    // 5 phase B. Each step taps the screen's next button, so no clock time has to pass.
    for (int i = 0; i < c.forward; ++i) {
        const QString now = screen();
        if (now == kExercise) {
            ASSERT_TRUE(waitForExercise());
            ASSERT_TRUE(tapShown("nextButton"));
        } else {
            ASSERT_TRUE(tapShown("sessionNextButton"));
        }
        // Comparing by name works because neighbouring screens of a run differ in kind. An empty
        // name is ruled out so that a moment with no screen on show is not taken for the next one.
        ASSERT_TRUE(
            processEventsUntil([&] { return screen() != now && !screen().isEmpty(); }, 15000));
    }
    ASSERT_EQ(screen(), c.screenBefore);
    if (c.action == "doubleTapPrevious") {
        ASSERT_TRUE(waitForExercise());
        ASSERT_TRUE(doubleTapShown("previousButton"));
    } else if (c.action == "platformBack") {
        if (c.screenBefore == kExercise) {
            ASSERT_TRUE(waitForExercise());
        }
        // The tap helpers wait for their item to settle; the platform's back has no item to wait
        // on, so the window is settled here first.
        harness->settle();
        ASSERT_TRUE(harness->back());
    } else {
        if (c.screenBefore == kExercise) {
            ASSERT_TRUE(waitForExercise());
        }
        ASSERT_TRUE(tapShown(c.action));
    }
    if (c.screenAfter.isEmpty()) {
        // The session page is gone.
        ASSERT_TRUE(waitForTheOverview());
        EXPECT_TRUE(processEventsUntil([&] { return !sessionAlive(); }, 3000));
        return;
    }
    // Equal names mean the same kind of screen, not always the same entry: previous on the push-up
    // also leads from one exercise screen to another. The pending events are handled first so that
    // the checks below see the outcome.
    if (c.screenAfter == c.screenBefore) {
        // Nothing happens: the same screen stays, no new one comes.
        harness->advance(0);
        harness->settle();
        EXPECT_EQ(screen(), c.screenBefore);
    }
    ASSERT_TRUE(c.screenAfter == kExercise ? waitForExercise() : waitForScreen(c.screenAfter));
    // Tells apart two screens of one kind. After previous on the push-up, "Move 1 of 3" shows that
    // the squat is up; after platform back on an exercise, the dialog's texts show that it asked.
    for (const QString& text : c.textsAfter)
        EXPECT_TRUE(showsText(text)) << text.toStdString();
    EXPECT_EQ(routes(),
              (QStringList{"directory", "buildr-session-overview", "workout-session-screen"}));
}

// Back goes to the previous exercise, not to the previous screen: from phase 2, five steps in, it
// lands on "Move 2 of 3". Only on the first entry does coming-up return to its phase. The first
// four positions are run with both the screen's button and the platform's back, which must agree.
INSTANTIATE_TEST_SUITE_P(
    Rules, SessionBack,
    ::testing::Values(
        BackCase{"PhaseOnBlockOneLeavesThePage", 0, kPhase, "sessionBackButton", {}, {}},
        BackCase{"ComingUpOnTheFirstEntryReturnsToThePhase",
                 1,
                 kComingUp,
                 "sessionBackButton",
                 kPhase,
                 {"PHASE 1 / 2", "Block A"}},
        BackCase{"ComingUpOnALaterEntryShowsThePreviousExercise",
                 3,
                 kComingUp,
                 "sessionBackButton",
                 kExercise,
                 {"Bodyweight Squat", "Move 1 of 3", "BLOCK A"}},
        BackCase{"PhaseOnBlockTwoShowsTheLastExerciseOfBlockOne",
                 5,
                 kPhase,
                 "sessionBackButton",
                 kExercise,
                 {"Push-up", "Move 2 of 3", "BLOCK A"}},
        BackCase{"PreviousOnALaterEntryShowsThePreviousExercise",
                 4,
                 kExercise,
                 "doubleTapPrevious",
                 kExercise,
                 {"Bodyweight Squat", "Move 1 of 3"}},
        BackCase{
            "PlatformBackOnThePhaseOfBlockOneLeavesThePage", 0, kPhase, "platformBack", {}, {}},
        BackCase{"PlatformBackOnTheFirstComingUpReturnsToThePhase",
                 1,
                 kComingUp,
                 "platformBack",
                 kPhase,
                 {"PHASE 1 / 2", "Block A"}},
        BackCase{"PlatformBackOnALaterComingUpShowsThePreviousExercise",
                 3,
                 kComingUp,
                 "platformBack",
                 kExercise,
                 {"Bodyweight Squat", "Move 1 of 3", "BLOCK A"}},
        BackCase{"PlatformBackOnThePhaseOfBlockTwoShowsTheLastExerciseOfBlockOne",
                 5,
                 kPhase,
                 "platformBack",
                 kExercise,
                 {"Push-up", "Move 2 of 3", "BLOCK A"}},
        BackCase{"PlatformBackOnAnExerciseAsksBeforeLeaving",
                 2,
                 kExercise,
                 "platformBack",
                 kExercise,
                 {"Leave without finishing?", "Stay and Finish", "Leave Anyway"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionScreens, PreviousOnTheFirstEntryDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(
        countDownToTheFirstEntry(workoutOf({{"block a", 1, {kSquat, kPushUp}}})));
    ASSERT_TRUE(waitForExercise());
    // Kept to compare by address at the end: the same element must still be the player, so the
    // exercise was not opened anew.
    ExercisePlayerElement* first = player();
    EXPECT_FALSE(first->hasPreviousItem());
    // Part way through: a restart would put the timer back to the full 8 seconds.
    harness->advance(3000);
    const int before = first->value();
    // Without this the test would prove little: if the timer still stood at 8, a restart could not
    // be told from doing nothing.
    ASSERT_LT(before, 8);
    ASSERT_TRUE(doubleTapShown("previousButton"));
    // Past the double-tap interval, so a click taken for a tap would have restarted by now.
    harness->advance(kelu::TapGesture::intervalMs());
    harness->settle();
    EXPECT_EQ(player(), first);
    EXPECT_TRUE(first->running());
    // At most, not equal, because the timer keeps running while the double-tap interval passes. A
    // restart would bring back a value near 8 and fail here.
    EXPECT_LE(first->value(), before);
    EXPECT_TRUE(showsText("Move 1 of 2"));
}

namespace {

struct LeaveCase {
    const char* name;
    QString button; // objectName in the dialog, or "platformBack"
    bool pageStays;
    // Read only when pageStays is true; for the case that leaves, the test returns before it gets
    // to this.
    bool runsAfter;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveDialog : public SessionScreens, public ::testing::WithParamInterface<LeaveCase> {};

} // namespace

TEST_P(LeaveDialog, EachExitDoesItsOwnThing) {
    const LeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        countDownToTheFirstEntry(workoutOf({{"block a", 1, {kSquat, kPushUp}}})));
    ASSERT_TRUE(waitForExercise());
    ExercisePlayerElement* p = player();
    harness->advance(3000);
    ASSERT_TRUE(showsText("0:05"));
    // Taken before the dialog opens, to show afterwards that stopping and going on neither drops
    // nor repeats a clip in the list.
    const QStringList playlist = playlistOf(p);

    ASSERT_TRUE(tapShown("sessionExerciseBackButton"));
    ASSERT_TRUE(harness->waitForText("Leave without finishing?"));
    EXPECT_TRUE(showsText("If you leave now, this session won't be saved."));
    EXPECT_FALSE(p->running());
    // Stopped: time passes without the exercise moving (the dialog covers the timer).
    harness->advance(10000);
    EXPECT_EQ(p->timerText(), "0:05");

    if (c.button == "platformBack")
        ASSERT_TRUE(harness->back());
    else
        ASSERT_TRUE(tapShown(c.button));
    ASSERT_TRUE(processEventsUntil([&] { return !showsText("Leave without finishing?"); }, 3000));
    if (!c.pageStays) {
        ASSERT_TRUE(waitForTheOverview());
        EXPECT_TRUE(processEventsUntil([&] { return !sessionAlive(); }, 3000));
        EXPECT_EQ(usage().workoutsCompleted, 0);
        return;
    }
    EXPECT_EQ(routes(),
              (QStringList{"directory", "buildr-session-overview", "workout-session-screen"}));
    // The same element as before the dialog: staying must keep the running exercise, not build a
    // new one.
    EXPECT_EQ(player(), p);
    EXPECT_EQ(p->running(), c.runsAfter);
    // Where it stopped, with the same playlist.
    EXPECT_TRUE(showsText("0:05"));
    EXPECT_EQ(playlistOf(p), playlist);
    // One second separates the outcomes: a running timer goes from 0:05 to 0:04, a stopped one
    // stays, so seeing "0:04" must match runsAfter.
    harness->advance(1000);
    EXPECT_EQ(showsText("0:04"), c.runsAfter);
    // The screen knows the dialog went: its arrow asks again.
    ASSERT_TRUE(tapShown("sessionExerciseBackButton"));
    EXPECT_TRUE(harness->waitForText("Leave without finishing?"));
}

// The dialog's confirm button is the one that stays and its cancel button the one that leaves.
// Closing the dialog is a third outcome: the page stays but the exercise remains stopped.
INSTANTIATE_TEST_SUITE_P(
    Exits, LeaveDialog,
    ::testing::Values(
        LeaveCase{"StayAndFinishGoesOnWhereItStopped", "alertConfirm", true, true},
        LeaveCase{"LeaveAnywayReturnsToTheOverview", "alertCancel", false, false},
        LeaveCase{"TheCloseButtonLeavesTheExerciseStopped", "keluDialogClose", true, false},
        LeaveCase{"PlatformBackDoesWhatTheCloseButtonDoes", "platformBack", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionScreens, AOneEntryWorkoutShowsLastMoveAndItsTimerEndCompletesTheSession) {
    openSession(workoutOf({{"solo", 1, {kPushUp}}}));
    ASSERT_TRUE(waitForScreen(kPhase));
    ASSERT_TRUE(tapShown("sessionNextButton"));
    ASSERT_TRUE(waitForScreen(kComingUp));
    ASSERT_TRUE(tapShown("sessionNextButton"));
    ASSERT_TRUE(waitForExercise());
    EXPECT_TRUE(showsText("Last move"));
    // The push-up's 6 seconds and the second after 0. The two screens before it were skipped by
    // tapping, so they took no clock time.
    harness->advance(7000);
    ASSERT_TRUE(waitForScreen(kComplete));
    EXPECT_EQ(usage().workoutsCompleted, 1);
}

namespace {

struct HeightCase {
    int windowHeight;
    // Side of the square in the window's units; the test compares both width and height with it.
    qreal videoBox;
    // Whether everything fits, so the controls end at the bottom of the screen; otherwise the
    // page scrolls and they follow the video.
    bool fits;
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.windowHeight;
}

class ExerciseVideoBox : public SessionScreens, public ::testing::WithParamInterface<HeightCase> {};

} // namespace

TEST_P(ExerciseVideoBox, IsSquareAndSizedByTheScreenHeight) {
    // Resized before the session opens, so the exercise screen is laid out at this height from the
    // start.
    harness->window().resize(390, GetParam().windowHeight);
    ASSERT_NO_FATAL_FAILURE(countDownToTheFirstEntry(workoutOf({{"solo", 1, {kSquat}}})));
    ASSERT_TRUE(waitForExercise());
    QQuickItem* video = harness->findObject("exerciseVideo");
    ASSERT_NE(video, nullptr);
    // The screen must fill the window, or the height in the case would not be the one that decides
    // the video's size.
    EXPECT_EQ(harness->findObject(kExercise)->height(), GetParam().windowHeight);
    EXPECT_EQ(video->width(), GetParam().videoBox);
    EXPECT_EQ(video->height(), GetParam().videoBox);
}

TEST_P(ExerciseVideoBox, LeavesTheControlsAtTheBottomOfTheScreenWhenAllFits) {
    const int height = GetParam().windowHeight;
    harness->window().resize(390, height);
    ASSERT_NO_FATAL_FAILURE(countDownToTheFirstEntry(workoutOf({{"solo", 1, {kSquat}}})));
    ASSERT_TRUE(waitForExercise());
    QQuickItem* controls = harness->findObject("videoPlayerControls");
    QQuickItem* video = harness->findObject("exerciseVideo");
    ASSERT_NE(controls, nullptr);
    ASSERT_NE(video, nullptr);
    // The item's lower edge in window coordinates, so items with different parents can be
    // compared.
    const auto bottomOf = [](const QQuickItem* item) {
        return item->mapToScene(QPointF(0, item->height())).y();
    };
    // Laid out a frame after the video's size is known.
    processEventsUntil([&] { return bottomOf(controls) >= height - 40; }, 1000);
    // When all fits, the controls may end up to 40 above the window's lower edge: between 804 and
    // 844 for the tallest case. The wait above ignores its result, so these checks decide.
    if (GetParam().fits) {
        EXPECT_GE(bottomOf(controls), height - 40);
        EXPECT_LE(bottomOf(controls), height);
    } else {
        EXPECT_GT(bottomOf(controls), height) << "below the screen, reached by scrolling";
    }
    EXPECT_LE(bottomOf(video), controls->mapToScene(QPointF(0, 0)).y()) << "nothing overlaps";
}

// 670 and 669 stand on either side of the change in size. At 670 the video still gets 375 and
// pushes the controls below the window; one less and it drops to 200, and everything fits again.
INSTANTIATE_TEST_SUITE_P(Heights, ExerciseVideoBox,
                         ::testing::Values(HeightCase{844, 375, true}, HeightCase{670, 375, false},
                                           HeightCase{669, 200, true}),
                         [](const auto& info) {
                             return "Height" + std::to_string(info.param.windowHeight);
                         });

TEST_F(SessionScreens, AWorkoutWithNothingToRunShowsTheErrorScreenWhoseGoBackLeavesTheSession) {
    // Two repetitions of no moves still make no entries. The error screen is awaited without
    // moving the clock, so it must come in place of the opening phase.
    openSession(workoutOf({{"empty", 2, {}}}));
    ASSERT_TRUE(waitForScreen(kError));
    EXPECT_TRUE(showsText("Something went wrong."));
    ASSERT_TRUE(harness->tap("GO BACK"));
    ASSERT_TRUE(waitForTheOverview());
}

TEST_F(SessionScreens, AFailedVideoLookUpShowsTheErrorScreenWhoseGoBackLeavesTheSession) {
    const Workout workout = workoutOf({{"solo", 1, {kSquat}}});
    // Must equal the address that workoutOf builds for the squat, as the override applies to the
    // provider for this one address.
    const QString video = base + "/media/squat.mp4";
    // Set before the session opens, so the look-up has already failed when the exercise asks for
    // its video.
    harness->container().overrideWithValue(
        kelu::cachedFileProvider(video),
        kelu::state::AsyncValue<std::optional<kelu::MediaCacheEntry>>::error(
            std::make_exception_ptr(std::runtime_error("cache unusable"))));
    // The phase and coming-up screens still run as usual; the failure shows only when the
    // exercise's turn comes.
    ASSERT_NO_FATAL_FAILURE(countDownToTheFirstEntry(workout));
    ASSERT_TRUE(waitForScreen(kError));
    EXPECT_TRUE(showsText("Something went wrong."));
    ASSERT_TRUE(harness->tap("GO BACK"));
    ASSERT_TRUE(waitForTheOverview());
}
