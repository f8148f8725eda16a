// What the workout pages show for their records, and where a tap leads: tables over the records,
// on view-models made without a QML engine, read back through their properties and the list
// models' roles as the pages read them.
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/SessionBuilderViewModel.h"
#include "kelu_components/features/workout/SessionDetailsViewModel.h"
#include "kelu_components/features/workout/SessionExercisesViewModel.h"
#include "kelu_components/features/workout/SessionsViewModel.h"
#include "kelu_components/features/workout/WorkoutSessionComingUpModel.h"
#include "kelu_components/features/workout/WorkoutSessionCompleteModel.h"
#include "kelu_components/features/workout/WorkoutSessionShowExerciseModel.h"
#include "kelu_components/features/workout/WorkoutSessionShowPhaseModel.h"
#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedController.h"
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelu;
using namespace kelu::workout;

namespace {

constexpr qint64 kWide = (qint64(1) << 32) + 1; // 1 when cut to 32 bits

// The navigator starts with this one route, so a test that expects a single page to be opened
// looks for two routes.
PageRoute firstRoute() {
    PageRoute first;
    first.name = QStringLiteral("first");
    first.page = QUrl(QStringLiteral("qrc:/first.qml"));
    return first;
}

// One module instance with a navigator, for a view-model made by hand.
struct Module {
    // The order matters: the context is built from the messenger and the platform, and the
    // dependencies hold plain pointers to the context and the navigator. A copied or moved Module
    // would leave those pointers aimed at the old object, so each test keeps it as a local
    // variable and makes its view-models after it, which also destroys them first.
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
    Navigator navigator{firstRoute()};
    ViewModelDependencies dependencies{.context = &context, .navigator = &navigator};

    // Gives the async cell `cell` the value `value`.
    template<class T>
    void give(const state::Cell<state::AsyncValue<T>>& cell, T value) {
        context.container().overrideWithValue(cell, state::AsyncValue<T>::data(std::move(value)));
    }
};

// Finds the role number by searching the names backwards, as a page would address it by name.
// QHash returns a default key, 0, for a name it doesn't hold, so a misspelt role is read as Qt's
// display role instead of raising an error.
QVariant role(const QAbstractItemModel& model, int row, const char* name) {
    return model.data(model.index(row, 0), model.roleNames().key(name));
}

// Reads a role that holds a nested list model. The result is null when the role holds no object or
// one of another type, so callers test it before looping. The caller only borrows the pointer and
// must not delete it.
QAbstractItemModel* inner(const QAbstractItemModel& model, int row, const char* name) {
    return qobject_cast<QAbstractItemModel*>(role(model, row, name).value<QObject*>());
}

// A variant that holds nothing, or can't be turned into a string, comes out as an empty string, so
// an absent value shows up as a gap in the compared text.
std::string text(const QVariant& value) {
    return value.toString().toStdString();
}

// ---- the pre-made sessions

WorkoutTemplate workoutTemplate(qint64 id, const std::string& name, std::int64_t minutes = 15,
                                const std::string& image = "") {
    return WorkoutTemplate({.id = id,
                            .name = name,
                            .linkToImage = image,
                            .duration = minutes,
                            .description = name + " text"});
}

// A template tile as "id name image length description".
std::string tile(const QAbstractItemModel& templates, int row) {
    return std::to_string(role(templates, row, "templateId").toLongLong()) + " " +
           text(role(templates, row, "name")) + " " + text(role(templates, row, "imageUrl")) + " " +
           text(role(templates, row, "durationText")) + " " +
           text(role(templates, row, "description"));
}

// Each row as its category name ("" for none) and its tiles.
using SessionRows = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Flattens the nested models into plain values that can be compared in one step. A row without a
// templates model and a row with an empty one both give an empty tile list, which is how the title
// row appears in the expected tables.
SessionRows rowsOf(SessionsViewModel& model) {
    SessionRows out;
    auto* rows = model.rows();
    for (int r = 0; r < rows->rowCount(); ++r) {
        std::vector<std::string> tiles;
        if (QAbstractItemModel* templates = inner(*rows, r, "templates"))
            for (int t = 0; t < templates->rowCount(); ++t)
                tiles.push_back(tile(*templates, t));
        out.emplace_back(text(role(*rows, r, "categoryName")), tiles);
    }
    return out;
}

TEST(SessionsViewMapping, TheLayoutAndItsRowsFollowTheLists) {
    const WorkoutTemplate a = workoutTemplate(1, "Desk Break", 15, "http://x/a.png");
    const WorkoutTemplate b = workoutTemplate(2, "Core", 20);
    const WorkoutTemplate c = workoutTemplate(3, "Flow", 30);
    const WorkoutCategory quick({.name = "Quick wins", .workoutTemplates = {a, b}});
    struct Case {
        const char* name;
        WorkoutPregeneratedState state;
        SessionsLayout::Value layout;
        SessionRows rows;
    };
    // The expected rows include the title row only in the layouts that have one. In the grid case
    // three templates make two rows, a with b and then c alone, and the recommended c adds no row
    // of its own. In the third case template 1 is shown twice, once as a recommendation and once
    // in its category, so the lists are not made distinct against each other.
    const std::vector<Case> cases{
        {"nothing at all: the title row alone, with the empty text",
         WorkoutPregeneratedState(),
         SessionsLayout::Empty,
         {{"", {}}}},
        {"the full list: pairs of the grid, the last alone, whatever is recommended",
         WorkoutPregeneratedState({.recommendedWorkouts = {c}, .workouts = {a, b, c}}),
         SessionsLayout::Grid,
         {{"", {"1 Desk Break http://x/a.png 15 min Desk Break text", "2 Core  20 min Core text"}},
          {"", {"3 Flow  30 min Flow text"}}}},
        {"recommended and categories: the heading row, one row each, then each category",
         WorkoutPregeneratedState(
             {.recommendedWorkouts = {c, a}, .categoriesWithWorkouts = {quick}}),
         SessionsLayout::RecommendedAndCategories,
         {{"", {}},
          {"", {"3 Flow  30 min Flow text"}},
          {"", {"1 Desk Break http://x/a.png 15 min Desk Break text"}},
          {"Quick wins",
           {"1 Desk Break http://x/a.png 15 min Desk Break text", "2 Core  20 min Core text"}}}},
        {"no recommendation: the heading stays over the categories",
         WorkoutPregeneratedState({.categoriesWithWorkouts = {quick}}),
         SessionsLayout::RecommendedAndCategories,
         {{"", {}},
          {"Quick wins",
           {"1 Desk Break http://x/a.png 15 min Desk Break text", "2 Core  20 min Core text"}}}},
        {"an id beyond 32 bits is kept whole",
         WorkoutPregeneratedState({.recommendedWorkouts = {workoutTemplate(kWide, "Wide")}}),
         SessionsLayout::RecommendedAndCategories,
         {{"", {}}, {"", {std::to_string(kWide) + " Wide  15 min Wide text"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module for each case keeps overrides and routes of one case out of the next.
        Module module;
        module.give<WorkoutPregeneratedState>(workoutPregeneratedControllerProvider.cell(),
                                              c.state);
        SessionsViewModel model(module.dependencies);
        model.start();
        // An empty state is still loaded data, so even the first case is Ready and differs from
        // the others only in layout and rows.
        EXPECT_EQ(model.status(), AsyncStatus::Ready);
        EXPECT_EQ(model.layout(), c.layout);
        EXPECT_EQ(rowsOf(model), c.rows);
    }
}

TEST(SessionsViewMapping, ATapChoosesTheTemplateWithItsWholeIdAndOpensTheLoadingPage) {
    Module module;
    module.give<WorkoutPregeneratedState>(workoutPregeneratedControllerProvider.cell(),
                                          WorkoutPregeneratedState());
    SessionsViewModel model(module.dependencies);
    model.start();
    // kWide would arrive as 1 if any step on the way to the selected id cut it to 32 bits, so
    // comparing the whole value shows that the tap keeps it.
    model.openTemplate(kWide);
    EXPECT_EQ(module.context.container().read(selectedWorkoutIdProvider.cell()),
              std::optional<std::int64_t>(kWide));
    // An assertion that stops the test here keeps the check below from reading the wrong entry
    // when no page was opened.
    ASSERT_EQ(module.navigator.routes().size(), 2);
    EXPECT_EQ(module.navigator.routes().back().name, "buildr-session-loading");
}

// ---- the builder

QuestionAnswer answer(std::int64_t id, std::int64_t question, const std::string& text,
                      bool selected = false) {
    // The description and the value get the same text, so a test can't tell from the result which
    // of the two the answer's tile shows.
    return QuestionAnswer({.id = id,
                           .questionId = question,
                           .description = text,
                           .value = text,
                           .selected = selected});
}

// The type drives everything else: the prompt, the icon path and whether several answers are
// allowed, which holds for "Equipment" alone. The chosen text isn't worked out from the selected
// answers, so the caller has to keep the two in step, as with "Mat\nBand" for two selected
// answers.
WorkoutQuestion question(std::int64_t id, const std::string& type,
                         std::vector<QuestionAnswer> answers, const std::string& chosen = "") {
    return WorkoutQuestion({.id = id,
                            .question = type + "?",
                            .answers = std::move(answers),
                            .multipleChoice = type == "Equipment",
                            .type = type,
                            .icon = "assets/" + type + ".svg",
                            .answersSelected = chosen});
}

// A tile as "id type icon prompt [chosen] open|closed WxH: answers", an answer as "id text"
// with a "*" when selected.
std::string questionTile(const QAbstractItemModel& rows, int row) {
    // An unanswered question leaves empty brackets, and the width and height are those of one
    // answer, not of the whole tile. Answers follow in model order, each after a space, so a
    // question without answers ends at the colon.
    std::string out = std::to_string(role(rows, row, "questionId").toLongLong()) + " " +
                      text(role(rows, row, "type")) + " " + text(role(rows, row, "icon")) + " " +
                      text(role(rows, row, "question")) + " [" +
                      text(role(rows, row, "answersSelected")) + "] " +
                      (role(rows, row, "enabled").toBool() ? "open " : "closed ") +
                      std::to_string(role(rows, row, "answerWidth").toInt()) + "x" +
                      std::to_string(role(rows, row, "answerHeight").toInt()) + ":";
    if (QAbstractItemModel* answers = inner(rows, row, "answers"))
        for (int a = 0; a < answers->rowCount(); ++a)
            out += " " + std::to_string(role(*answers, a, "answerId").toLongLong()) + " " +
                   text(role(*answers, a, "description")) +
                   (role(*answers, a, "chosen").toBool() ? "*" : "");
    return out;
}

TEST(SessionBuilderViewMapping, EachQuestionIsATileWithItsAnswersAndItsOpenRule) {
    struct Case {
        const char* name;
        std::vector<WorkoutQuestion> questions;
        bool canBuild;
        std::vector<std::string> tiles;
    };
    // In the second case only Time is answered, so Equipment opens while Body Area and Focus stay
    // closed, and one answer is too few to build. In the third the count is 1 for Time, 2 for
    // Equipment and 1 for Body Area, which makes four and allows building although Focus has no
    // answer. Answer ids start again at 0 in several questions, so an id identifies an answer only
    // together with its question.
    const std::vector<Case> cases{
        {"nothing loaded yet builds", {}, true, {}},
        {"the first tile opens, the next once the one before is answered; sizes by type",
         {question(0, "Time", {answer(0, 0, "20 min", true)}, "20 min"),
          question(1, "Equipment", {answer(kWide, 1, "Mat"), answer(7, 1, "Band")}),
          question(2, "Body Area", {answer(0, 2, "Core")}),
          question(3, "Focus", {answer(0, 3, "Mobility")})},
         false,
         {"0 Time assets/Time.svg Time? [20 min] open 75x75: 0 20 min*",
          "1 Equipment assets/Equipment.svg Equipment? [] open 140x40: " + std::to_string(kWide) +
              " Mat 7 Band",
          "2 Body Area assets/Body Area.svg Body Area? [] closed 350x53: 0 Core",
          "3 Focus assets/Focus.svg Focus? [] closed 93x166: 0 Mobility"}},
        {"four answers over all questions build",
         {question(0, "Time", {answer(0, 0, "20 min", true)}, "20 min"),
          question(1, "Equipment", {answer(1, 1, "Mat", true), answer(2, 1, "Band", true)},
                   "Mat\nBand"),
          question(2, "Body Area", {answer(0, 2, "Core", true)}, "Core"),
          question(3, "Focus", {answer(0, 3, "Mobility")})},
         true,
         {"0 Time assets/Time.svg Time? [20 min] open 75x75: 0 20 min*",
          "1 Equipment assets/Equipment.svg Equipment? [Mat\nBand] open 140x40: 1 Mat* 2 Band*",
          "2 Body Area assets/Body Area.svg Body Area? [Core] open 350x53: 0 Core*",
          "3 Focus assets/Focus.svg Focus? [] open 93x166: 0 Mobility"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module module;
        module.give<std::vector<WorkoutQuestion>>(buildrSessionInputControllerProvider.cell(),
                                                  c.questions);
        SessionBuilderViewModel model(module.dependencies);
        model.start();
        EXPECT_EQ(model.status(), AsyncStatus::Ready);
        EXPECT_EQ(model.canBuild(), c.canBuild);
        // Collecting all tiles first makes the comparison cover their number and order as well as
        // their text.
        std::vector<std::string> tiles;
        for (int r = 0; r < model.questions()->rowCount(); ++r)
            tiles.push_back(questionTile(*model.questions(), r));
        EXPECT_EQ(tiles, c.tiles);
    }
}

TEST(SessionBuilderViewMapping, BuildingClosesTheTilesAndOpensTheLoadingPageOnlyWhenValid) {
    // Both runs differ only in whether the fourth piece of equipment is selected, so they stand on
    // either side of the limit: three answers are refused, four are accepted.
    for (const bool valid : {false, true}) {
        SCOPED_TRACE(valid ? "valid" : "not valid");
        // Four pieces of equipment alone are four answers.
        std::vector<WorkoutQuestion> questions{
            question(0, "Time", {answer(0, 0, "20 min")}),
            question(1, "Equipment",
                     {answer(1, 1, "A", true), answer(2, 1, "B", true), answer(3, 1, "C", true),
                      answer(4, 1, "D", valid)}),
            question(2, "Body Area", {answer(0, 2, "Core")}),
            question(3, "Focus", {answer(0, 3, "Mobility")})};
        Module module;
        module.give<std::vector<WorkoutQuestion>>(buildrSessionInputControllerProvider.cell(),
                                                  questions);
        SessionBuilderViewModel model(module.dependencies);
        model.start();
        int keys = 0;
        // Connected after start, so only changes made by buildSession are counted.
        QObject::connect(&model, &SessionBuilderViewModel::currentKeyChanged, [&] { ++keys; });
        model.buildSession();
        // The key goes from 0 to 1 with exactly one signal when the build is accepted. A refused
        // build leaves the key, the signal count and the single first route as they were.
        EXPECT_EQ(model.currentKey(), valid ? 1 : 0);
        EXPECT_EQ(keys, valid ? 1 : 0);
        ASSERT_EQ(module.navigator.routes().size(), valid ? 2u : 1u);
        if (valid) {
            EXPECT_EQ(module.navigator.routes().back().name, "buildr-session-loading");
        }
    }
}

// ---- the overview

Workout workoutOf(std::vector<WorkoutBlock> blocks, std::vector<std::string> equipment) {
    // The name is in lower case and the area in mixed case, so the expected "Morning Mobility" and
    // "FULL BODY" can only come from the view-model's own formatting.
    return Workout({.workoutTemplateBody =
                        WorkoutTemplateBody({.workoutName = "morning mobility",
                                             .workoutBlocks = std::move(blocks),
                                             .workoutDuration = 15,
                                             .workoutModality = "Mobility",
                                             .workoutDescription = "A gentle flow.",
                                             .workoutAreaOfBody = "Full body",
                                             .requiredEquipmentLabels = std::move(equipment)})});
}

// Exercises are named after the block and their index, such as "Flow0" and "Flow1", which keeps
// them distinct. Zero exercises give a block with an empty list.
WorkoutBlock blockOf(const std::string& name, int exercises, std::int64_t repetitions) {
    std::vector<WorkoutExercise> list;
    for (int i = 0; i < exercises; ++i)
        list.push_back(
            WorkoutExercise({.exerciseData = ExerciseData({.name = name + std::to_string(i)})}));
    return WorkoutBlock(
        {.workoutExercises = list, .blockName = name, .numberOfRepetitions = repetitions});
}

// Joins the readable properties in a fixed order, so one string comparison covers them all. Empty
// properties still leave their separators, which is why the case without a workout is a run of
// bars.
std::string overview(const SessionDetailsViewModel& model) {
    return std::string(model.ready() ? "ready" : "not ready") + " | " +
           model.areaOfBody().toStdString() + " | " + model.name().toStdString() + " | " +
           model.durationText().toStdString() + " | " + model.exercisesText().toStdString() +
           " | " + model.modality().toStdString() + " | " + model.equipmentText().toStdString() +
           " | " + model.description().toStdString();
}

TEST(SessionDetailsViewMapping, TheTopPartFollowsTheWorkout) {
    struct Case {
        const char* name;
        std::optional<Workout> workout;
        std::string shown;
        int rows;
    };
    // In the second case 3 and 2 exercises give "5 exercises", where counting both repetitions
    // would give 10. The five rows there only happen to match that number: the last case has no
    // exercises and still has one row. Missing equipment is written as "None", while two labels
    // are joined by a line break.
    const std::vector<Case> cases{
        {"no workout yet", std::nullopt, "not ready |  |  |  |  |  |  | ", 0},
        {"exercises counted once whatever the repetitions; no equipment is None",
         workoutOf({blockOf("Warm-up", 3, 2), blockOf("Flow", 2, 2)}, {}),
         "ready | FULL BODY | Morning Mobility | 15 minutes | 5 exercises | Mobility | None | "
         "A gentle flow.",
         5},
        {"equipment one a line", workoutOf({}, {"Mat", "Band"}),
         "ready | FULL BODY | Morning Mobility | 15 minutes | 0 exercises | Mobility | Mat\nBand | "
         "A gentle flow.",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module module;
        // The override is made directly here because the case without a workout needs the loading
        // state, which the give helper can't produce.
        module.context.container().overrideWithValue(
            buildrSessionLoadingControllerProvider.cell(),
            c.workout ? state::AsyncValue<Workout>::data(*c.workout)
                      : state::AsyncValue<Workout>::loading());
        SessionDetailsViewModel model(module.dependencies);
        model.start();
        EXPECT_EQ(overview(model), c.shown);
        EXPECT_EQ(model.rows()->rowCount(), c.rows);
    }
}

// ---- the running session

// Two blocks: "warm-up" of two exercises, "main flow" of one, each once.
Workout sessionWorkout() {
    // Every media name is derived from the exercise name with its own ending, so a swapped video,
    // name clip or tips clip would show in the compared text. The differing durations do the same
    // for the exercise itself.
    auto exercise = [](const std::string& name, std::int64_t seconds) {
        return WorkoutExercise(
            {.duration = seconds,
             .exerciseData = ExerciseData({.name = name,
                                           .exerciseVideoUrl = name + ".mp4",
                                           .exerciseAudioCueUrl = name + "-tips.mp3",
                                           .exerciseAudioNameUrl = name + ".mp3"})});
    };
    return Workout(
        {.workoutTemplateBody = WorkoutTemplateBody(
             {.workoutName = "morning mobility",
              .workoutBlocks = {WorkoutBlock({.workoutExercises = {exercise("Cat Cow", 30),
                                                                   exercise("Rolls", 20)},
                                              .blockName = "warm-up",
                                              .numberOfRepetitions = 1}),
                                WorkoutBlock({.workoutExercises = {exercise("Bridge", 45)},
                                              .blockName = "main flow",
                                              .numberOfRepetitions = 1})},
              .workoutDuration = 15,
              .workoutModality = "Mobility",
              .workoutAreaOfBody = "Full body"})});
}

// The session page's values as "screen #serial | seconds | block n/total name | move n/total
// (to go) bloc | exercise duration video name-clip tips-clip | workout duration modality area".
std::string sessionShown(const SessionExercisesViewModel& m) {
    // Fields that don't belong to the current screen are printed too, as 0 or as nothing. The
    // expected strings therefore also check that values of an earlier screen don't linger, and
    // their runs of spaces are significant.
    return std::to_string(m.screen()) + " #" + std::to_string(m.serial()) + " | " +
           std::to_string(m.seconds()) + " | " + std::to_string(m.currentNumberBlock()) + "/" +
           std::to_string(m.totalBlocks()) + " " + m.blockName().toStdString() + " | " +
           std::to_string(m.currentNumberExercise()) + "/" + std::to_string(m.totalExercises()) +
           " (" + std::to_string(m.movesToGo()) + ") " + m.currentBlocName().toStdString() + " | " +
           m.exerciseName().toStdString() + " " + std::to_string(m.exerciseDuration()) + " " +
           m.exerciseVideoUrl().toStdString() + " " + m.exerciseAudioNameUrl().toStdString() + " " +
           m.exerciseAudioCueUrl().toStdString() + " | " + m.workoutName().toStdString() + " " +
           std::to_string(m.workoutDuration()) + " " + m.workoutModality().toStdString() + " " +
           m.workoutAreaOfBody().toStdString();
}

// What the screen made for the current state shows.
std::string screenShown(Module& module) {
    // Takes the state from the container and builds only the model of the matching screen, much as
    // a page would be made after the state is published. Each model is started before it is read
    // and lives just for this call, so the result is a snapshot.
    const WorkoutSessionState state =
        module.context.container().read(workoutSessionControllerProvider.cell());
    // There is no default case, which lets a compiler warn when a new kind of state isn't handled;
    // such a state would fall through to the empty string below.
    switch (state.kind()) {
    case WorkoutSessionState::Case::ShowPhase: {
        WorkoutSessionShowPhaseModel m(module.dependencies);
        m.start();
        return m.phaseLabel().toStdString() + " | " + m.blockTitle().toStdString() + " | " +
               m.timerText().toStdString();
    }
    case WorkoutSessionState::Case::ComingUp: {
        WorkoutSessionComingUpModel m(module.dependencies);
        m.start();
        return m.countdownLabel().toStdString() + " | " + m.timerText().toStdString();
    }
    case WorkoutSessionState::Case::ShowExercise: {
        WorkoutSessionShowExerciseModel m(module.dependencies);
        m.start();
        return m.moveLabel().toStdString() + " | " + (m.hasPreviousItem() ? "previous" : "first") +
               " | " + std::to_string(m.videoBoxSize());
    }
    case WorkoutSessionState::Case::SessionComplete: {
        WorkoutSessionCompleteModel m(module.dependencies);
        m.start();
        return m.title().toStdString() + " | " + m.timeText().toStdString() + " | " +
               m.exercisesText().toStdString() + " | " + m.areaOfBody().toStdString() + " | " +
               m.modality().toStdString();
    }
    }
    return {};
}

// Drives the controller through its public steps and compares two views after the last one: the
// long-lived session model, which has followed every change, and a screen model made fresh from
// the final state. The steps are member function pointers, so each case is a path that starts from
// the first phase.
TEST(SessionViewMapping, EachPublishedStateIsAScreenWithItsFields) {
    using Step = void (WorkoutSessionController::*)();
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string session;
        std::string screen;
    };
    // The serial starts at 1 for the first phase and rises by one with each step, so five steps
    // give #6 and seven give #8. Moves are counted across both blocks, three in all, and the moves
    // to go are filled in only on the exercise screen: move 1 of 3 leaves 2. Moving on from Cat
    // Cow leads to a coming-up, but from Rolls, the last of its block, to the next block's phase.
    // That is why the last path calls showComingUp once more before showing Bridge.
    const std::vector<Case> cases{
        {"the first phase",
         {},
         "1 #1 | 5 | 1/2 warm-up | 0/0 (0)  |  0    |  0  ",
         "PHASE 1 / 2 | Warm-up | 0:05"},
        {"the first coming-up gets ready",
         {&WorkoutSessionController::showComingUp},
         "2 #2 | 5 | 0/0  | 1/3 (0)  | Cat Cow 30 Cat Cow.mp4 Cat Cow.mp3 Cat Cow-tips.mp3 | "
         "morning mobility 15 Mobility Full body",
         "GET READY | 0:05"},
        {"the first exercise has no previous",
         {&WorkoutSessionController::showComingUp, &WorkoutSessionController::showExercise},
         "3 #3 | 0 | 0/0  | 1/3 (2) warm-up | Cat Cow 30 Cat Cow.mp4 Cat Cow.mp3 Cat Cow-tips.mp3 "
         "| morning mobility 15 Mobility Full body",
         "Move 1 of 3 | first | 200"},
        {"a later coming-up takes a rest",
         {&WorkoutSessionController::showComingUp, &WorkoutSessionController::showExercise,
          &WorkoutSessionController::setNextExercise},
         "2 #4 | 5 | 0/0  | 2/3 (0)  | Rolls 20 Rolls.mp4 Rolls.mp3 Rolls-tips.mp3 | "
         "morning mobility 15 Mobility Full body",
         "TAKE A REST | 0:05"},
        {"the second block's phase",
         {&WorkoutSessionController::showComingUp, &WorkoutSessionController::showExercise,
          &WorkoutSessionController::setNextExercise, &WorkoutSessionController::showExercise,
          &WorkoutSessionController::setNextExercise},
         "1 #6 | 5 | 2/2 main flow | 0/0 (0)  |  0    |  0  ",
         "PHASE 2 / 2 | Main Flow | 0:05"},
        {"the last move",
         {&WorkoutSessionController::showComingUp, &WorkoutSessionController::showExercise,
          &WorkoutSessionController::setNextExercise, &WorkoutSessionController::showExercise,
          &WorkoutSessionController::setNextExercise, &WorkoutSessionController::showComingUp,
          &WorkoutSessionController::showExercise},
         "3 #8 | 0 | 0/0  | 3/3 (0) main flow | Bridge 45 Bridge.mp4 Bridge.mp3 Bridge-tips.mp3 | "
         "morning mobility 15 Mobility Full body",
         "Last move | previous | 200"},
        {"complete",
         {&WorkoutSessionController::showSuccess},
         "4 #2 | 5 | 0/0  | 0/3 (0)  |  0    | morning mobility 15 Mobility Full body",
         "MORNING MOBILITY | 15 min | 3 | Full body | Mobility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module module;
        // The workout has to be in its cell before the session starts, since the first phase is
        // built from it and already carries serial 1.
        module.give<Workout>(buildrSessionLoadingControllerProvider.cell(), sessionWorkout());
        SessionExercisesViewModel session(module.dependencies);
        session.start();
        // This is the controller in the same container that the session model listens to, so its
        // steps reach the model without further wiring.
        auto& controller =
            module.context.container().notifier(workoutSessionControllerProvider.notifier());
        for (const Step step : c.steps)
            (controller.*step)();
        EXPECT_EQ(session.status(), AsyncStatus::Ready);
        EXPECT_EQ(sessionShown(session), c.session);
        EXPECT_EQ(screenShown(module), c.screen);
    }
}

TEST(SessionViewMapping, AnEqualStateIsAFreshScreenAndAWorkoutWithNothingToRunFails) {
    {
        Module module;
        module.give<Workout>(buildrSessionLoadingControllerProvider.cell(), sessionWorkout());
        SessionExercisesViewModel session(module.dependencies);
        session.start();
        // The signal is connected after start, so the serial of the first phase isn't counted and
        // the one signal expected below belongs to showPhase.
        int serials = 0;
        QObject::connect(&session, &SessionExercisesViewModel::serialChanged, [&] { ++serials; });
        module.context.container()
            .notifier(workoutSessionControllerProvider.notifier())
            .showPhase();
        EXPECT_EQ(serials, 1);
        // The first phase is published a second time with the same content. The screen stays
        // Phase, and only the serial, now 2, tells a page that it has to begin the screen again.
        EXPECT_EQ(session.serial(), 2);
        EXPECT_EQ(session.screen(), SessionScreen::Phase);
    }
    {
        Module module;
        // A default workout has no blocks and so no first phase. It is loaded data all the same,
        // so the failure comes from starting the session and not from loading, and no screen is
        // chosen.
        module.give<Workout>(buildrSessionLoadingControllerProvider.cell(), Workout());
        SessionExercisesViewModel session(module.dependencies);
        session.start();
        EXPECT_EQ(session.status(), AsyncStatus::Failed);
        EXPECT_EQ(session.screen(), SessionScreen::None);
    }
}

} // namespace
