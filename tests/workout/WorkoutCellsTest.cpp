/*
 * Runs the workout cells together in one module container: the session builder and its validity,
 * the delayed loader, the chosen template, the exercise count and the pre-made sessions. A test
 * prepares the fake repository, listens to a cell to start it, moves the manual clock and then
 * compares the cell's state and the logged calls. The returned listener must be kept in a
 * variable, because a cell such as the loader is dropped when its listener goes. Time moves only
 * through the clock, so the times in the log are exact.
 */
#include "FakeWorkoutRepository.h"
#include "TestEventLoop.h"

#include "kelu_components/features/workout/data/WorkoutRepository.h"
#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/TotalWorkoutExercisesCount.h"
#include "kelu_components/features/workout/domain/ValidWorkoutBuildr.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedController.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kelu::ManualClock;
using kelu::test::FakeWorkoutRepository;
using namespace kelu::workout;

namespace {

// Only the id varies; the tests here look at how many exercises there are, not at their content.
WorkoutExercise exercise(std::int64_t id) {
    return WorkoutExercise({.reps = 10,
                            .rest = 5,
                            .sets = 1,
                            .duration = 30,
                            .isAmrap = false,
                            .isTimed = true,
                            .exerciseId = id,
                            .exerciseType = "timed",
                            .exerciseData = ExerciseData({.id = id}),
                            .blockName = std::nullopt});
}

WorkoutBlock block(const char* name, int exercises, std::int64_t repetitions) {
    std::vector<WorkoutExercise> list;
    // Ids start at 1 in every block, so two blocks share ids. A count of distinct ids would give 3
    // for blocks of 3 and 2 exercises, where the tests expect 5.
    for (int i = 0; i < exercises; ++i)
        list.push_back(exercise(i + 1));
    return WorkoutBlock({.workoutExercises = list,
                         .blockName = name,
                         .numberOfRepetitions = repetitions,
                         .blockDescription = ""});
}

Workout workoutOf(std::vector<WorkoutBlock> blocks, std::int64_t id = 5) {
    WorkoutTemplateBody body({.workoutName = "core",
                              .workoutBlocks = std::move(blocks),
                              .workoutDuration = 20,
                              .workoutModality = "Strength",
                              .workoutDescription = "d",
                              .workoutAreaOfBody = "Core",
                              .requiredEquipmentLabels = {}});
    return Workout({.id = id, .workoutTemplateBody = body, .partnerId = 2});
}

WorkoutTemplate templateOf(std::int64_t id, std::vector<std::string> tags) {
    return WorkoutTemplate({.id = id,
                            .name = "T" + std::to_string(id),
                            .numExercises = 3,
                            .modality = "Mobility",
                            .duration = 15,
                            .tags = std::move(tags)});
}

// Sets no templates, as a host category normally gets them from the matching.
WorkoutCategory categoryOf(const char* name, std::vector<std::string> tags) {
    return WorkoutCategory({.name = name, .tags = std::move(tags)});
}

std::vector<std::int64_t> idsOf(const std::vector<WorkoutTemplate>& templates) {
    std::vector<std::int64_t> ids;
    for (const WorkoutTemplate& each : templates)
        ids.push_back(each.id());
    return ids;
}

// One module instance on a manual clock, its workout calls answered by the fake.
class WorkoutCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake must be in place before the launch and before any cell asks for the repository,
        // so that no test reaches the real one.
        container().overrideWithValue<std::shared_ptr<IWorkoutRepository>>(
            workoutRepositoryProvider.cell(), repository);
        repository->attributes = TemplateAttributes(
            {.modality = {"Strength", "Mobility"}, .duration = {15, 30}, .areaOfBody = {"Core"}});
        repository->equipment = {Equipment({.id = 3, .label = "Band"}),
                                 Equipment({.id = 7, .label = "Bench"})};
        // Three and two exercises, which the exercise count test relies on for its total of 5.
        repository->workout = workoutOf({block("Warm-up", 3, 2), block("Main", 2, 2)});
        launch("u1");
    }

    kelu::state::Container& container() { return context.container(); }
    // Stands for the host sending its keys. It may be called again within a test to change the
    // user or the categories; leaving out the categories means that none were sent.
    void launch(const QString& userId, std::optional<nlohmann::json> categories = std::nullopt) {
        kelu::ModuleKeysUpdate update;
        update.userId = userId;
        update.workoutCategories = std::move(categories);
        container().notifier(kelu::moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
    }
    // Runs queued work and the clock's due calls.
    void advance(qint64 ms) {
        // The clock moves first, so the work this makes due can be picked up by the event loop run
        // that follows.
        clock.advance(ms);
        kelu::test::processEventsFor(0);
    }
    BuildrSessionInputController& builder() {
        return container().notifier(buildrSessionInputControllerProvider.notifier());
    }
    const std::vector<WorkoutQuestion>& questions() {
        // Needs loaded questions. A test with a failed builder has to look at the cell's error
        // state instead.
        return container().read(buildrSessionInputControllerProvider.cell()).requireValue();
    }
    // Goes through the live builder, so the cells that depend on it see the change, unlike the
    // static rules.
    void tap(std::int64_t question, std::size_t at) {
        const WorkoutQuestion& q = questions().at(static_cast<std::size_t>(question));
        builder().toggleAnswer(q.answers().at(at), q.multipleChoice());
    }
    const kelu::state::AsyncValue<Workout>& loader() {
        return container().read(buildrSessionLoadingControllerProvider.cell());
    }
    // Returns the calls logged from the given position on. Tests note the log's size before an
    // action to leave out the requests made while setting up.
    std::vector<std::string> callsSince(std::size_t from) const {
        return {repository->calls.begin() + static_cast<std::ptrdiff_t>(from),
                repository->calls.end()};
    }

    // The clock, messenger and platform are declared before the context that is built from them,
    // so they are destroyed after it. The fake repository refers to the same clock, which keeps
    // logged times and waits in step.
    ManualClock clock;
    kelu::InProcessMessenger messenger;
    kelu::DesktopPlatformServices platform;
    kelu::ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, &clock}};
    std::shared_ptr<FakeWorkoutRepository> repository =
        std::make_shared<FakeWorkoutRepository>(clock);
};

} // namespace

TEST_F(WorkoutCellsTest,
       TheBuilderAsksForTheAttributesThenTheEquipmentAndTogglesOnlyLoadedAnswers) {
    // Listening creates the builder. The fake answers without suspending, so the questions are
    // loaded at time 0 without any advance.
    auto open = container().listenAny(buildrSessionInputControllerProvider.cell(), [] {});
    EXPECT_EQ(repository->calls,
              (std::vector<std::string>{"fetchTemplateAttributes at 0", "fetchEquipment at 0"}));
    ASSERT_EQ(questions().size(), 4u);
    EXPECT_EQ(questions()[1].answers()[1].description(), "Bench");
    EXPECT_TRUE(container().read(validWorkoutBuildrProvider.cell()) == false);

    // Selects 30 min, Bench and Band: three answers, one short of a valid session.
    tap(0, 1);
    tap(1, 1);
    tap(1, 0);
    EXPECT_EQ(questions()[1].answersSelected(), "Band\nBench");
    EXPECT_FALSE(container().read(validWorkoutBuildrProvider.cell()));
    // Strength is the fourth answer and makes the session valid, although no body area was chosen.
    tap(3, 0);
    EXPECT_TRUE(container().read(validWorkoutBuildrProvider.cell()));
    // The two pieces of equipment do not appear here, because this list leaves equipment out.
    EXPECT_EQ(builder().selected(),
              (kelu::QueryParameters{{"duration", "30"}, {"modality", "Strength"}}));
}

TEST_F(WorkoutCellsTest, AFailedBuilderKeepsItsFailureWhenAnAnswerIsToggled) {
    // The attributes still load, so the builder fails on its second request.
    repository->failing = {"fetchEquipment"};
    auto open = container().listenAny(buildrSessionInputControllerProvider.cell(), [] {});
    ASSERT_TRUE(container().read(buildrSessionInputControllerProvider.cell()).hasError());
    // Built by hand, since a failed builder has no questions to take an answer from. The tap must
    // not turn the failure into data.
    builder().toggleAnswer(QuestionAnswer({.id = 0, .questionId = 0}), false);
    EXPECT_TRUE(container().read(buildrSessionInputControllerProvider.cell()).hasError());
    EXPECT_TRUE(builder().selected().isEmpty());
    // Validity treats the failed builder like an empty question list, and that counts as valid.
    EXPECT_TRUE(container().read(validWorkoutBuildrProvider.cell())) << "no questions";
}

TEST_F(WorkoutCellsTest, TheLoaderWaitsTwoSecondsResetsTheBuilderThenGeneratesFromTheAnswers) {
    auto page = container().listenAny(buildrSessionInputControllerProvider.cell(), [] {});
    auto valid = container().listenAny(validWorkoutBuildrProvider.cell(), [] {});
    tap(0, 1); // 30 min
    tap(1, 1); // Bench, id 7
    tap(1, 0); // Band, id 3
    tap(2, 0); // Core
    tap(3, 1); // Mobility
    ASSERT_TRUE(container().read(validWorkoutBuildrProvider.cell()));
    // Marks the end of the builder's first two requests, so only what the loader causes is
    // compared below.
    const std::size_t before = repository->calls.size();

    auto loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
    EXPECT_TRUE(loader().isLoading());
    // Stops at 1999 ms, one short of the wait, to show that nothing happens early.
    advance(BuildrSessionLoadingController::kWaitMs - 1);
    EXPECT_TRUE(loader().isLoading());
    EXPECT_EQ(callsSince(before), std::vector<std::string>{}) << "nothing asked before two seconds";
    EXPECT_EQ(questions()[0].answersSelected(), "30 min") << "the builder is not reset yet";

    // The last millisecond triggers the reset and the request. The request carries the old answers
    // even though the builder is asked anew before it, so the loader has to take the answers
    // before it resets the builder.
    advance(1);
    ASSERT_TRUE(loader().hasData());
    EXPECT_EQ(loader().requireValue(), repository->workout);
    // The builder started again: fresh questions, nothing selected, asked again before the
    // generation.
    EXPECT_EQ(callsSince(before),
              (std::vector<std::string>{
                  "fetchTemplateAttributes at 2000", "fetchEquipment at 2000",
                  "getWorkoutFromAttributes duration=30 area_of_body=Core modality=Mobility "
                  "user_id=u1 available_equipment[3]=3 available_equipment[7]=7 at 2000"}));
    // The page still listens, so the builder is present again, but with unanswered questions and
    // therefore not valid.
    EXPECT_EQ(questions()[0].answersSelected(), "");
    EXPECT_FALSE(container().read(validWorkoutBuildrProvider.cell()));
}

TEST_F(WorkoutCellsTest, TheTemplatePathGeneratesTheTemplateWithoutCreatingTheBuilder) {
    // The template is chosen before the loader starts. Nothing listens to the builder in this
    // test, so if it exists at the end, the loader created it.
    container().notifier(selectedWorkoutIdProvider.notifier()).set(12);
    auto loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
    advance(BuildrSessionLoadingController::kWaitMs);
    ASSERT_TRUE(loader().hasData());
    // Compares the whole log: the template is the only thing asked for, with no attributes or
    // equipment.
    EXPECT_EQ(repository->calls, std::vector<std::string>{"getWorkout u1 12 at 2000"});
    EXPECT_FALSE(container().exists(buildrSessionInputControllerProvider.cell()));
}

TEST_F(WorkoutCellsTest, TheTemplatePathIgnoresAnswersGivenInTheBuilder) {
    auto page = container().listenAny(buildrSessionInputControllerProvider.cell(), [] {});
    tap(0, 0);
    container().notifier(selectedWorkoutIdProvider.notifier()).set(4);
    const std::size_t before = repository->calls.size();
    auto loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
    advance(BuildrSessionLoadingController::kWaitMs);
    const std::vector<std::string> calls = callsSince(before);
    // Guards the call to back() below, which needs a log that is not empty.
    ASSERT_FALSE(calls.empty());
    // Only the last call is compared, so this test does not depend on whether the builder asks for
    // its data again first.
    EXPECT_EQ(calls.back(), "getWorkout u1 4 at 2000");
}

TEST_F(WorkoutCellsTest, DiscardingTheChosenTemplateMakesTheNextLoadUseTheAnswers) {
    container().notifier(selectedWorkoutIdProvider.notifier()).set(12);
    // Invalidating the cell brings it back to its initial state, with no template chosen.
    container().invalidate(selectedWorkoutIdProvider.cell());
    EXPECT_EQ(container().read(selectedWorkoutIdProvider.cell()), std::nullopt);
    auto loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
    advance(BuildrSessionLoadingController::kWaitMs);
    // With no builder open there are no answers to send, so the request holds just the user, and
    // the log shows no fetch of attributes or equipment.
    EXPECT_EQ(repository->calls,
              std::vector<std::string>{"getWorkoutFromAttributes user_id=u1 at 2000"});
}

TEST_F(WorkoutCellsTest, AFailedGenerationFailsTheLoaderAfterTheWaitAndTheReset) {
    // Only the generation fails; the builder's own requests still succeed, both at the start and
    // after the reset.
    repository->failing = {"getWorkoutFromAttributes"};
    auto page = container().listenAny(buildrSessionInputControllerProvider.cell(), [] {});
    tap(0, 0);
    auto loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
    advance(BuildrSessionLoadingController::kWaitMs);
    ASSERT_TRUE(loader().hasError());
    EXPECT_EQ(questions()[0].answersSelected(), "") << "reset even though the call failed";
}

TEST_F(WorkoutCellsTest, TheLoaderStartsAgainWhenTheUserOrTheChosenTemplateChanges) {
    container().notifier(selectedWorkoutIdProvider.notifier()).set(1);
    auto loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
    advance(1000);
    container().notifier(selectedWorkoutIdProvider.notifier()).set(2); // waits afresh
    // The second choice was made at 1000, so its wait ends at 3000. This stops at 2999, well past
    // 2000, where the first run would have asked.
    advance(1999);
    EXPECT_TRUE(repository->calls.empty()) << "the first run was superseded";
    advance(1);
    EXPECT_EQ(repository->calls, std::vector<std::string>{"getWorkout u1 2 at 3000"});
    // A new user at 3000 starts the wait again, and the loader shows loading although it already
    // held a workout. The next request comes at 5000, for the same template.
    launch("u2");
    EXPECT_TRUE(loader().isLoading());
    advance(2000);
    EXPECT_EQ(repository->calls,
              (std::vector<std::string>{"getWorkout u1 2 at 3000", "getWorkout u2 2 at 5000"}));
    ASSERT_TRUE(loader().hasData());
}

TEST_F(WorkoutCellsTest, ALoaderLeftDuringItsWaitNeitherResetsTheBuilderNorAsks) {
    auto page = container().listenAny(buildrSessionInputControllerProvider.cell(), [] {});
    tap(0, 0);
    const std::size_t before = repository->calls.size();
    {
        // The listener lives only in this inner block. Leaving the block at 500 ms drops the
        // loader in the middle of its wait.
        auto loading = container().listenAny(buildrSessionLoadingControllerProvider.cell(), [] {});
        advance(500);
    }
    EXPECT_FALSE(container().exists(buildrSessionLoadingControllerProvider.cell()));
    // Moves to 3500, past the moment at which the dropped run would have finished waiting.
    advance(3000);
    EXPECT_EQ(callsSince(before), std::vector<std::string>{});
    // The page's own listener has kept the builder alive, so its answer is still there.
    EXPECT_EQ(questions()[0].answersSelected(), "15 min");
}

TEST_F(WorkoutCellsTest, TheExerciseCountListsEveryExerciseOnceWhateverTheRepetitions) {
    struct Case {
        const char* name;
        std::vector<WorkoutBlock> blocks;
        std::int64_t count;
    };
    // Repetitions do not multiply the count: 3 and 2 exercises repeated twice give 5, not 10, and
    // a block repeated 0 times still adds its 4.
    const std::vector<Case> cases{
        {"3 and 2 exercises, 2 repetitions each", {block("A", 3, 2), block("B", 2, 2)}, 5},
        {"no blocks", {}, 0},
        {"an empty block and a block repeated 0 times", {block("A", 0, 1), block("B", 4, 0)}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exerciseCountOf(workoutOf(c.blocks)), c.count);
    }
    // The count follows the loader, so listening to it is enough to start the wait. It reads 0
    // until the workout arrives.
    auto count = container().listenAny(totalWorkoutExercisesCountProvider.cell(), [] {});
    EXPECT_EQ(container().read(totalWorkoutExercisesCountProvider.cell()), 0) << "while loading";
    advance(BuildrSessionLoadingController::kWaitMs);
    EXPECT_EQ(container().read(totalWorkoutExercisesCountProvider.cell()), 5);
}

TEST(WorkoutPregeneratedMatching, GroupsTheFullListIntoTheHostCategoriesInItsOrder) {
    // Template 3 has no tags and so cannot appear in any group, while template 4 has two and can
    // appear in both.
    const std::vector<WorkoutTemplate> all{templateOf(1, {"mobility", "recommended"}),
                                           templateOf(2, {"core"}), templateOf(3, {}),
                                           templateOf(4, {"core", "mobility"})};
    struct Case {
        const char* name;
        std::vector<WorkoutCategory> host;
        std::vector<std::string> names;
        std::vector<std::vector<std::int64_t>> ids;
    };
    // Sharing one tag is enough for a match: "none" fits no template, but "core" brings in 2 and
    // 4. The groups follow the host's order and the templates within them the order of the full
    // list.
    const std::vector<Case> cases{
        {"one category", {categoryOf("Move", {"mobility"})}, {"Move"}, {{1, 4}}},
        {"a template in two categories",
         {categoryOf("Core", {"core"}), categoryOf("Move", {"mobility"})},
         {"Core", "Move"},
         {{2, 4}, {1, 4}}},
        {"any one tag of the category", {categoryOf("Both", {"none", "core"})}, {"Both"}, {{2, 4}}},
        {"a category matching nothing is left out",
         {categoryOf("None", {"yoga"}), categoryOf("Core", {"core"})},
         {"Core"},
         {{2, 4}}},
        {"an empty tag list never matches", {categoryOf("Empty", {})}, {}, {}},
        {"no host categories", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WorkoutCategory> matched =
            WorkoutPregeneratedController::matched(c.host, all);
        // Must hold before the loop, which uses the same index for the expected names and ids.
        ASSERT_EQ(matched.size(), c.names.size());
        for (std::size_t i = 0; i < matched.size(); ++i) {
            EXPECT_EQ(matched[i].name(), c.names[i]);
            EXPECT_EQ(idsOf(matched[i].workoutTemplates()), c.ids[i]);
        }
    }
}

TEST(WorkoutPregeneratedMatching, TheHostsOwnTemplatesAreNotUsed) {
    // Template 9 carries a fitting tag but comes from the host, so it must give way to template 1
    // from the fetched list. The category's tags are kept.
    const WorkoutCategory host(
        {.name = "Move", .tags = {"mobility"}, .workoutTemplates = {templateOf(9, {"mobility"})}});
    const auto matched =
        WorkoutPregeneratedController::matched({host}, {templateOf(1, {"mobility"})});
    ASSERT_EQ(matched.size(), 1u);
    EXPECT_EQ(idsOf(matched[0].workoutTemplates()), std::vector<std::int64_t>{1});
    EXPECT_EQ(matched[0].tags(), std::vector<std::string>{"mobility"});
}

TEST_F(WorkoutCellsTest, PreMadeSessionsAskForTheRecommendedThenTheFullListAndGroupThem) {
    repository->recommended = {templateOf(2, {"recommended"})};
    repository->templates = {templateOf(1, {"mobility"}), templateOf(2, {"recommended"}),
                             templateOf(3, {"core"})};
    struct Case {
        const char* name;
        std::optional<nlohmann::json> categories;
        std::vector<std::int64_t> grid;
        std::size_t categoryCount;
    };
    // The grid and the categories exclude each other. In the second case "Move" matches template
    // 1, while "X" has no tags and is left out, so one of the two categories remains and the grid
    // is empty.
    const std::vector<Case> cases{
        {"no categories: the grid", std::nullopt, {1, 2, 3}, 0},
        {"categories: no grid",
         nlohmann::json::parse(R"([{"name":"Move","tags":["mobility"]},{"name":"X","tags":[]}])"),
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one container and one log, so the log is cleared for each. The page
        // listener ends with each pass, and the next pass listens afresh.
        repository->calls.clear();
        launch("u1", c.categories);
        auto page = container().listenAny(workoutPregeneratedControllerProvider.cell(), [] {});
        const auto& value = container().read(workoutPregeneratedControllerProvider.cell());
        ASSERT_TRUE(value.hasData());
        EXPECT_EQ(repository->calls,
                  (std::vector<std::string>{"getPregeneratedWorkouts u1 tags=recommended at 0",
                                            "getPregeneratedWorkouts u1 at 0"}));
        EXPECT_EQ(idsOf(value.requireValue().recommendedWorkouts()), std::vector<std::int64_t>{2});
        EXPECT_EQ(idsOf(value.requireValue().workouts()), c.grid);
        EXPECT_EQ(value.requireValue().categoriesWithWorkouts().size(), c.categoryCount);
    }
}

TEST_F(WorkoutCellsTest, PreMadeSessionsFailWhenACallFailsOrAHostCategoryCannotBeRead) {
    struct Case {
        const char* name;
        std::vector<std::string> failing;
        std::optional<nlohmann::json> categories;
        // How many requests may be made before the failure shows.
        std::size_t calls;
    };
    // The requests run one after the other, so a failure of the first leaves a single call.
    // Unreadable categories give 0 calls, which means they are read before anything is asked.
    const std::vector<Case> cases{
        {"recommended fails: the full list is not asked", {"recommended"}, std::nullopt, 1},
        {"full list fails", {"getPregeneratedWorkouts"}, std::nullopt, 2},
        {"a category without a name", {}, nlohmann::json::parse(R"([{"tags":["a"]}])"), 0},
        {"categories that are not a list", {}, nlohmann::json::parse(R"({"name":"a"})"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        repository->calls.clear();
        // Replaces the list on every pass, so a failure set for one case does not carry over to
        // the next.
        repository->failing = c.failing;
        launch("u1", c.categories);
        auto page = container().listenAny(workoutPregeneratedControllerProvider.cell(), [] {});
        // Bad categories do not stop the launch itself; the failure shows up as the error state of
        // this cell.
        EXPECT_TRUE(container().read(workoutPregeneratedControllerProvider.cell()).hasError());
        EXPECT_EQ(repository->calls.size(), c.calls);
    }
}
