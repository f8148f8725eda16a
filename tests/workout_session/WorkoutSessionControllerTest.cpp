/*
 * Runs a workout session controller against hand-written workouts and checks the states it
 * publishes, its counters and its failures to build. Small block shapes become a full workout,
 * which replaces the value of the loading provider in a fresh state container; reading or
 * listening to the session provider then builds the controller from it. Published states are
 * flattened to short strings, so a table row can list a call, the expected text and the block
 * number afterwards. The loader must be overridden before the session is first read, because the
 * controller takes its workout from there. Separate tests compare whole state objects, the
 * completed-workout counter, the controller's lifetime and the limit on sequence length.
 */
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_api/Exception.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/state/Container.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using kelu::workout::buildrSessionLoadingControllerProvider;
using kelu::workout::ExerciseData;
using kelu::workout::Workout;
using kelu::workout::WorkoutBlock;
using kelu::workout::WorkoutExercise;
using kelu::workout::WorkoutSessionController;
using kelu::workout::workoutSessionControllerProvider;
using kelu::workout::WorkoutSessionState;
using kelu::workout::WorkoutTemplateBody;
using State = kelu::state::AsyncValue<Workout>;

namespace {

// A block as a test writes it: its name, its repetitions and its exercises by name.
struct BlockShape {
    std::string name;
    std::int64_t repetitions;
    std::vector<std::string> exercises;
    // Comes last with a default so that table rows can leave it out; it applies to every exercise
    // of the block.
    std::int64_t sets = 1;
};

// Everything except the name and the set count is fixed, so two exercises with the same name and
// sets compare equal. The block name is not set here, which means that any block name found on a
// session entry was put there by the controller.
WorkoutExercise exercise(const std::string& name, std::int64_t sets) {
    return WorkoutExercise({.reps = 10,
                            .rest = 15,
                            .sets = sets,
                            .duration = 30,
                            .isTimed = true,
                            .exerciseId = 7,
                            .exerciseType = "timed",
                            .exerciseData = ExerciseData({.name = name})});
}

// Blocks keep the order of the shapes, and repetitions are passed on unchecked, so zero, negative
// and huge counts reach the controller as written.
Workout workoutOf(const std::vector<BlockShape>& shapes) {
    std::vector<WorkoutBlock> blocks;
    for (const BlockShape& shape : shapes) {
        std::vector<WorkoutExercise> exercises;
        for (const std::string& name : shape.exercises)
            exercises.push_back(exercise(name, shape.sets));
        blocks.push_back(WorkoutBlock({.workoutExercises = exercises,
                                       .blockName = shape.name,
                                       .numberOfRepetitions = shape.repetitions,
                                       .blockDescription = shape.name + " description"}));
    }
    return Workout({.id = 99,
                    .workoutTemplateBody = WorkoutTemplateBody({.workoutName = "test session",
                                                                .workoutBlocks = blocks,
                                                                .workoutDuration = 20,
                                                                .workoutModality = "Strength"}),
                    .partnerId = 3});
}

// One line per state, through the four-way dispatch:
//   phase 1/2 W | coming A 1/5 | exercise A 1/5, 4 to go, in W | complete 5
std::string describe(const WorkoutSessionState& state) {
    auto n = [](std::int64_t v) { return std::to_string(v); };
    // The handlers are matched by position: coming up, complete, exercise, phase. The workout
    // itself is left out of the text, so a state carrying the wrong workout would still read the
    // same here; the test on whole states covers that.
    return state.when(
        [&](std::int64_t seconds, const WorkoutExercise& e, const Workout&, std::int64_t number,
            std::int64_t total) {
            // The usual delay of 5 is left out and any other value is spelled out, so a changed
            // delay breaks the expected strings without every row having to mention it. With 3
            // seconds the text would be "coming A 1/5 seconds 3".
            return "coming " + e.exerciseData().name() + " " + n(number) + "/" + n(total) +
                   (seconds == 5 ? "" : " seconds " + n(seconds));
        },
        [&](std::int64_t seconds, const Workout&, std::int64_t total) {
            return "complete " + n(total) + (seconds == 5 ? "" : " seconds " + n(seconds));
        },
        [&](const WorkoutExercise& e, const Workout&, std::int64_t movesToGo, std::int64_t number,
            std::int64_t total, const std::string& blocName) {
            return "exercise " + e.exerciseData().name() + " " + n(number) + "/" + n(total) + ", " +
                   n(movesToGo) + " to go, in " + blocName;
        },
        [&](std::int64_t seconds, std::int64_t block, std::int64_t totalBlocks,
            const WorkoutBlock& b) {
            return "phase " + n(block) + "/" + n(totalBlocks) + " " + b.blockName() +
                   (seconds == 5 ? "" : " seconds " + n(seconds));
        });
}

// A container whose loader holds `workout`, and the session controller kept alive by a
// listener that records every published state.
class Session {
public:
    explicit Session(const Workout& workout) {
        // Must come before the listen call, which builds the controller and so needs the workout
        // already in place.
        container.overrideWithValue(buildrSessionLoadingControllerProvider.cell(),
                                    State::data(workout));
        // The opening state is not recorded: the list stays empty until a controller call
        // publishes something. The callback captures this, so a Session must stay at the address
        // where it was built.
        subscription = container.listen<WorkoutSessionState>(
            workoutSessionControllerProvider.cell(),
            [this](const WorkoutSessionState& s) { published.push_back(describe(s)); });
    }

    WorkoutSessionController& controller() {
        return container.notifier(workoutSessionControllerProvider.notifier());
    }
    std::string current() {
        return describe(container.read(workoutSessionControllerProvider.cell()));
    }
    // Reads the counter from this session's own container, so each Session starts from its own
    // count.
    int completed() {
        return container.read(kelu::usageDataManagerProvider.cell()).workoutsCompleted;
    }

    // Members are destroyed in reverse order, so the subscription is released while the container
    // still exists. Keep the container declared first.
    kelu::state::Container container;
    kelu::state::Subscription subscription;
    std::vector<std::string> published;
};

// Lets a table row name a controller call as plain data; nameOf gives its label for failure
// messages and run performs it. A new value needs a case in both switches.
enum class Op { ShowPhase, ShowComingUp, ShowExercise, ShowSuccess, Next, Previous };

const char* nameOf(Op op) {
    switch (op) {
    case Op::ShowPhase:
        return "showPhase";
    case Op::ShowComingUp:
        return "showComingUp";
    case Op::ShowExercise:
        return "showExercise";
    case Op::ShowSuccess:
        return "showSuccess";
    case Op::Next:
        return "setNextExercise";
    case Op::Previous:
        return "setPreviousExercise";
    }
    // Reached only for a value outside the enum; having no default label lets the compiler warn
    // when an enumerator has no case.
    return "?";
}

void run(WorkoutSessionController& c, Op op) {
    switch (op) {
    case Op::ShowPhase:
        return c.showPhase();
    case Op::ShowComingUp:
        return c.showComingUp();
    case Op::ShowExercise:
        return c.showExercise();
    case Op::ShowSuccess:
        return c.showSuccess();
    case Op::Next:
        return c.setNextExercise();
    case Op::Previous:
        return c.setPreviousExercise();
    }
}

// One call and what it publishes (nullptr: nothing), with the block number the controller
// holds afterwards.
struct Step {
    Op op;
    const char* publishes;
    // Counted from 1, and checked for silent steps too.
    std::int64_t blockAfter;
};

struct SessionCase {
    const char* name;
    std::vector<BlockShape> blocks;
    // The state right after the build, before any step; it has its own field because the listener
    // does not record it.
    const char* opening;
    // The sum over the blocks of repetitions times exercises, with sets ignored. For W (A, B) x 2
    // and M (D) x 1 that is 2 * 2 + 1 * 1 = 5.
    std::int64_t totalExercises;
    std::vector<Step> steps;
};

// GoogleTest finds this through the argument's namespace, so it has to sit beside the type. It
// makes a failing case print its name instead of a dump of its bytes.
void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionRuns : public ::testing::TestWithParam<SessionCase> {};

} // namespace

TEST_P(SessionRuns, PublishesEachStateInTurn) {
    const SessionCase& c = GetParam();
    Session session(workoutOf(c.blocks));
    EXPECT_EQ(session.current(), c.opening);
    WorkoutSessionController& controller = session.controller();
    EXPECT_EQ(controller.totalExercises(), c.totalExercises);
    EXPECT_EQ(controller.totalBlocks(), static_cast<std::int64_t>(c.blocks.size()));
    EXPECT_EQ(controller.currentNumberExercise(), 1);
    // The current entry is not counted as still to go, so a five-entry session opens with 4.
    EXPECT_EQ(controller.movesToGo(), c.totalExercises - 1);
    EXPECT_EQ(controller.delay(), 5);

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        // Added to every failure message inside this iteration, with steps numbered from 1 as a
        // reader counts the table rows.
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + nameOf(step.op));
        // Sizes are compared rather than just the last text, so a call that publishes twice, or
        // publishes the same text again, is still told apart from one that publishes once or not
        // at all.
        const std::size_t before = session.published.size();
        const std::int64_t indexBefore = controller.currentExerciseIndex();
        run(controller, step.op);
        if (step.publishes) {
            // An assertion rather than an expectation: it ends the test here, so back() is not
            // called on an empty list and later steps do not run from a wrong position.
            ASSERT_EQ(session.published.size(), before + 1);
            EXPECT_EQ(session.published.back(), step.publishes);
        } else {
            EXPECT_EQ(session.published.size(), before);
            // A silent step must also leave the position alone, otherwise the next published state
            // would be one entry off.
            EXPECT_EQ(controller.currentExerciseIndex(), indexBefore);
        }
        EXPECT_EQ(controller.currentNumberBlock(), step.blockAfter);
        // The counters stay tied to the position.
        EXPECT_EQ(controller.currentNumberExercise(), controller.currentExerciseIndex() + 1);
        // At entry 4 of 5 this gives 1, and at the last entry 0.
        EXPECT_EQ(controller.movesToGo(),
                  controller.totalExercises() - controller.currentNumberExercise());
        EXPECT_EQ(
            controller.currentExercise(),
            controller
                .workoutExercises()[static_cast<std::size_t>(controller.currentExerciseIndex())]);
    }
}

// In these rows only setNextExercise and setPreviousExercise move the position; the show calls
// publish another view of the current entry. In TwoBlockExample the fourth setNextExercise moves
// from B (4/5) to D (5/5), and because the block name changes from W to M it publishes the phase,
// so showComingUp then announces D without moving. SetsFourStillOncePerRepetition has 2 * 1 = 2
// entries, not 8. Blocks matched by name still count in the total, so
// TwoConsecutiveBlocksWithOneName jumps from block 1 to block 3 of 3. Case names become part of
// the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Tables, SessionRuns,
    ::testing::Values(
        // W (A, B) x 2, then M (D): A B A B D, run as the screens run it.
        SessionCase{"TwoBlockExample",
                    {{"W", 2, {"A", "B"}}, {"M", 1, {"D"}}},
                    "phase 1/2 W",
                    5,
                    {{Op::ShowComingUp, "coming A 1/5", 1},
                     {Op::ShowExercise, "exercise A 1/5, 4 to go, in W", 1},
                     {Op::Next, "coming B 2/5", 1},
                     {Op::ShowExercise, "exercise B 2/5, 3 to go, in W", 1},
                     {Op::Next, "coming A 3/5", 1},
                     {Op::ShowExercise, "exercise A 3/5, 2 to go, in W", 1},
                     {Op::Next, "coming B 4/5", 1},
                     {Op::ShowExercise, "exercise B 4/5, 1 to go, in W", 1},
                     {Op::Next, "phase 2/2 M", 2},
                     {Op::ShowComingUp, "coming D 5/5", 2},
                     {Op::ShowExercise, "exercise D 5/5, 0 to go, in M", 2},
                     {Op::ShowSuccess, "complete 5", 2}}},
        // No phase between the repetitions of one block.
        SessionCase{"RepetitionsThree",
                    {{"Circuit", 3, {"A", "B"}}},
                    "phase 1/1 Circuit",
                    6,
                    {{Op::Next, "coming B 2/6", 1},
                     {Op::Next, "coming A 3/6", 1},
                     {Op::Next, "coming B 4/6", 1},
                     {Op::Next, "coming A 5/6", 1},
                     {Op::Next, "coming B 6/6", 1},
                     {Op::ShowExercise, "exercise B 6/6, 0 to go, in Circuit", 1},
                     {Op::Next, nullptr, 1}}},
        // Sets never multiply the entries.
        SessionCase{"SetsFourStillOncePerRepetition",
                    {{"Main", 2, {"A"}, 4}},
                    "phase 1/1 Main",
                    2,
                    {{Op::Next, "coming A 2/2", 1}, {Op::Next, nullptr, 1}}},
        // Block 1 gives nothing: the opening phase and the first exercise still name it; from
        // the second entry on the second block's name and number are reported, and its own
        // phase never shows.
        SessionCase{"FirstBlockWithRepetitionsZero",
                    {{"Skipped", 0, {"Z"}}, {"Real", 1, {"B", "C"}}},
                    "phase 1/2 Skipped",
                    2,
                    {{Op::ShowComingUp, "coming B 1/2", 1},
                     {Op::ShowExercise, "exercise B 1/2, 1 to go, in Skipped", 1},
                     {Op::Next, "coming C 2/2", 2},
                     {Op::ShowExercise, "exercise C 2/2, 0 to go, in Real", 2},
                     {Op::Previous, "exercise B 1/2, 1 to go, in Real", 2},
                     {Op::ShowPhase, "phase 2/2 Real", 2}}},
        // Blocks found by name: the second "Work" acts as the first, with no phase between.
        SessionCase{"TwoConsecutiveBlocksWithOneName",
                    {{"Work", 1, {"A"}}, {"Work", 1, {"B"}}, {"Cool", 1, {"C"}}},
                    "phase 1/3 Work",
                    3,
                    {{Op::Next, "coming B 2/3", 1},
                     {Op::ShowExercise, "exercise B 2/3, 1 to go, in Work", 1},
                     {Op::Next, "phase 3/3 Cool", 3}}},
        // Going back never shows a phase, also across a block boundary.
        SessionCase{"BackFromTheFirstEntryOfBlockTwo",
                    {{"W", 2, {"A", "B"}}, {"M", 1, {"D"}}},
                    "phase 1/2 W",
                    5,
                    {{Op::Next, "coming B 2/5", 1},
                     {Op::Next, "coming A 3/5", 1},
                     {Op::Next, "coming B 4/5", 1},
                     {Op::Next, "phase 2/2 M", 2},
                     {Op::Previous, "exercise B 4/5, 1 to go, in W", 1},
                     {Op::Previous, "exercise A 3/5, 2 to go, in W", 1}}},
        // Past either end nothing is published and nothing moves.
        SessionCase{"BothEndsPublishNothing",
                    {{"W", 1, {"A", "B"}}},
                    "phase 1/1 W",
                    2,
                    {{Op::Previous, nullptr, 1},
                     {Op::Next, "coming B 2/2", 1},
                     {Op::Next, nullptr, 1},
                     {Op::Previous, "exercise A 1/2, 1 to go, in W", 1},
                     {Op::Previous, nullptr, 1}}},
        // One entry: the first exercise is already the last move.
        SessionCase{"OneEntry",
                    {{"Only", 1, {"A"}}},
                    "phase 1/1 Only",
                    1,
                    {{Op::ShowComingUp, "coming A 1/1", 1},
                     {Op::ShowExercise, "exercise A 1/1, 0 to go, in Only", 1},
                     {Op::Next, nullptr, 1},
                     {Op::ShowSuccess, "complete 1", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorkoutSessionController, FlattensEveryRepetitionWithTheBlockNameCopiedIn) {
    Workout workout = workoutOf({{"W", 2, {"A", "B"}}, {"M", 1, {"D"}}});
    Session session(workout);
    // A reference into the controller, valid here because the session's subscription keeps the
    // controller alive.
    const std::vector<WorkoutExercise>& entries = session.controller().workoutExercises();
    std::vector<std::string> seen;
    for (const WorkoutExercise& e : entries)
        seen.push_back(e.exerciseData().name() + "@" + e.blockName().value_or("none"));
    // Block W appears as two full passes, A B A B, rather than A A B B: the whole exercise list is
    // repeated, not each exercise in turn.
    EXPECT_EQ(seen, (std::vector<std::string>{"A@W", "B@W", "A@W", "B@W", "D@M"}));
    // Only the block name differs from the workout's own exercise.
    const WorkoutExercise& original =
        workout.workoutTemplateBody().workoutBlocks()[1].workoutExercises()[0];
    // Index 4 is the fifth entry, the single D of block M, after the four entries of W.
    EXPECT_EQ(entries[4], original.copyWith({.blockName = std::string("M")}));
}

// Compares complete state objects, so it also covers what describe leaves out: the workout, all
// fields of the entry and the block passed with a phase.
TEST(WorkoutSessionController, StatesCarryTheWholeWorkoutEntryAndBlock) {
    const Workout workout = workoutOf({{"W", 1, {"A", "B"}}, {"M", 1, {"D"}}});
    Session session(workout);
    const WorkoutBlock& first = workout.workoutTemplateBody().workoutBlocks()[0];
    // The expected entry is the workout's own exercise plus the block name, the form in which the
    // controller stores its entries.
    const WorkoutExercise a = first.workoutExercises()[0].copyWith({.blockName = std::string("W")});
    auto& cell = workoutSessionControllerProvider;
    EXPECT_EQ(session.container.read(cell.cell()), WorkoutSessionState::showPhase(5, 1, 2, first));
    session.controller().showComingUp();
    EXPECT_EQ(session.container.read(cell.cell()),
              WorkoutSessionState::comingUp(5, a, workout, 1, 3));
    session.controller().showExercise();
    // The numbers are moves to go, entry number and total: with A, B and D in sequence, the first
    // entry is 1 of 3 and leaves 2.
    EXPECT_EQ(session.container.read(cell.cell()),
              WorkoutSessionState::showExercise(a, workout, 2, 1, 3, "W"));
    session.controller().showSuccess();
    EXPECT_EQ(session.container.read(cell.cell()),
              WorkoutSessionState::sessionComplete(5, workout, 3));
}

TEST(WorkoutSessionController, OnlyShowSuccessCountsACompletedWorkoutOncePerCall) {
    Session session(workoutOf({{"W", 1, {"A", "B"}}}));
    WorkoutSessionController& c = session.controller();
    // With two entries both moves really happen: setNextExercise goes to B and setPreviousExercise
    // returns to A. The zero below therefore covers actual moves, not just ignored calls.
    for (Op op : {Op::ShowPhase, Op::ShowComingUp, Op::ShowExercise, Op::Next, Op::Previous})
        run(c, op);
    EXPECT_EQ(session.completed(), 0);
    c.showSuccess();
    EXPECT_EQ(session.completed(), 1);
    // The count is not guarded against repeats, so a caller that shows the success screen twice
    // records two workouts.
    c.showSuccess();
    EXPECT_EQ(session.completed(), 2);
    const kelu::UsageData usage = session.container.read(kelu::usageDataManagerProvider.cell());
    EXPECT_EQ(usage.workoutsStarted, 0);
}

TEST(WorkoutSessionController, EveryAssignmentNotifiesEvenWithAnEqualState) {
    Session session(workoutOf({{"W", 1, {"A"}}}));
    session.controller().showPhase();
    session.controller().showPhase();
    // Exactly two entries, one per call: equal states are not merged, and the opening phase is
    // absent because it was set before the listener could record it.
    EXPECT_EQ(session.published, (std::vector<std::string>{"phase 1/1 W", "phase 1/1 W"}));
}

TEST(WorkoutSessionController, IsDiscardedWhenUnwatchedAndStartsAgainAtPhaseOne) {
    Session session(workoutOf({{"W", 1, {"A"}}, {"M", 1, {"B"}}}));
    // The two blocks hold one exercise each, so a single move crosses into M and leaves a state
    // that differs clearly from a fresh one.
    session.controller().setNextExercise();
    EXPECT_EQ(session.current(), "phase 2/2 M");
    // Assigning an empty subscription drops the only listener. The earlier reads and notifier
    // calls do not keep the controller alive, so it goes away at once.
    session.subscription = {};
    EXPECT_FALSE(session.container.exists(workoutSessionControllerProvider.cell()));
    // The handle is kept in a variable so that the new listener lasts through the read below. The
    // rebuilt controller opens at block 1, so nothing of the earlier position survives.
    auto again = session.container.listen<WorkoutSessionState>(
        workoutSessionControllerProvider.cell(), [](const WorkoutSessionState&) {});
    EXPECT_EQ(session.current(), "phase 1/2 W");
}

namespace {

struct EmptyCase {
    const char* name;
    std::vector<BlockShape> blocks;
    // The default fits the cases with nothing to run; the cases that are too long name their own
    // message.
    const char* message = "The workout has no exercises to run";
};

void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.name;
}

class EmptySequence : public ::testing::TestWithParam<EmptyCase> {};

constexpr std::int64_t kMaxEntries = WorkoutSessionController::kMaxEntries;
// The limit is written out in the text, so this string does not follow a change to kMaxEntries.
constexpr const char* kTooLong = "The workout has more than 10000 exercises to run";

} // namespace

// Nothing to run, or more than a session can hold: the controller fails to build, so the page
// shows its error screen.
TEST_P(EmptySequence, FailsToBuild) {
    kelu::state::Container container;
    container.overrideWithValue(buildrSessionLoadingControllerProvider.cell(),
                                State::data(workoutOf(GetParam().blocks)));
    try {
        // Reading is enough to build the controller, and its exception passes through the
        // container to the caller. No listener is needed.
        container.read(workoutSessionControllerProvider.cell());
        // Reached only if the build succeeds, and then fails the test. An exception of another
        // type is not caught below and is reported by GoogleTest as a failure as well.
        FAIL() << "built a session it cannot run";
    } catch (const kelu::Exception& e) {
        EXPECT_EQ(e.message(), GetParam().message);
    }
}

// With a limit of 10000, OneEntryPastTheBound has 5000 * 2 + 1 = 10001 entries. A repetition count
// of -1 adds nothing, just like 0. The last two cases require the length to be judged before the
// list is filled: two billion entries would exhaust time or memory, and the largest 64-bit count
// times three exercises does not fit the type, so a plain product cannot be relied on to detect
// it.
INSTANTIATE_TEST_SUITE_P(
    Tables, EmptySequence,
    ::testing::Values(EmptyCase{"NoBlocks", {}},
                      EmptyCase{"BlocksWithoutExercises", {{"W", 2, {}}, {"M", 1, {}}}},
                      EmptyCase{"EveryRepetitionZeroOrLess", {{"W", 0, {"A"}}, {"M", -1, {"B"}}}},
                      EmptyCase{"OneEntryPastTheBound",
                                {{"W", kMaxEntries / 2, {"A", "B"}}, {"M", 1, {"C"}}},
                                kTooLong},
                      EmptyCase{"TwoBillionRepetitions", {{"W", 2'000'000'000, {"A"}}}, kTooLong},
                      EmptyCase{"RepetitionsThatWouldOverflow",
                                {{"W", std::numeric_limits<std::int64_t>::max(), {"A", "B", "C"}},
                                 {"M", std::numeric_limits<std::int64_t>::max(), {"D"}}},
                                kTooLong}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit itself is allowed: with 10000 the blocks give 4999 * 2 + 2 = 10000 entries. Together
// with OneEntryPastTheBound this pins the comparison to the exact entry.
TEST(WorkoutSessionController, ASequenceAtTheBoundRuns) {
    kelu::state::Container container;
    container.overrideWithValue(
        buildrSessionLoadingControllerProvider.cell(),
        State::data(workoutOf({{"W", kMaxEntries / 2 - 1, {"A", "B"}}, {"M", 2, {"C"}}})));
    container.read(workoutSessionControllerProvider.cell());
    const WorkoutSessionController& session =
        container.notifier(workoutSessionControllerProvider.notifier());
    EXPECT_EQ(session.totalExercises(), kMaxEntries);
    // Reads 9999 for a limit of 10000, since the first entry is already the current one.
    EXPECT_EQ(session.movesToGo(), kMaxEntries - 1);
}

TEST(WorkoutSessionController, ALoaderWithoutAWorkoutFailsTheSessionInsteadOfRunningNothing) {
    kelu::state::Container container;
    container.overrideWithValue(buildrSessionLoadingControllerProvider.cell(), State::loading());
    // A loader that is still loading gives a different error type from an empty workout, which
    // fails with kelu::Exception and a message. The session therefore has to be read after the
    // loader holds its data.
    EXPECT_THROW(container.read(workoutSessionControllerProvider.cell()), std::logic_error);
}
