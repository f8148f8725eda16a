// What the workout pages show for their records, and where a tap leads: tables over the records,
// on view-models made without a QML engine, read back through their properties and the list
// models' roles as the pages read them.
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/SessionsViewModel.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedController.h"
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

PageRoute firstRoute() {
    PageRoute first;
    first.name = QStringLiteral("first");
    first.page = QUrl(QStringLiteral("qrc:/first.qml"));
    return first;
}

// One module instance with a navigator, for a view-model made by hand.
struct Module {
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
    Navigator navigator{firstRoute()};
    ViewModelDependencies dependencies{.context = &context, .navigator = &navigator};
};

QVariant role(const QAbstractItemModel& model, int row, const char* name) {
    return model.data(model.index(row, 0), model.roleNames().key(name));
}

QAbstractItemModel* inner(const QAbstractItemModel& model, int row, const char* name) {
    return qobject_cast<QAbstractItemModel*>(role(model, row, name).value<QObject*>());
}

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
        Module module;
        module.context.container().overrideWithValue(
            workoutPregeneratedControllerProvider.cell(),
            state::AsyncValue<WorkoutPregeneratedState>::data(c.state));
        SessionsViewModel model(module.dependencies);
        model.start();
        EXPECT_EQ(model.status(), AsyncStatus::Ready);
        EXPECT_EQ(model.layout(), c.layout);
        EXPECT_EQ(rowsOf(model), c.rows);
    }
}

TEST(SessionsViewMapping, ATapChoosesTheTemplateWithItsWholeIdAndOpensTheLoadingPage) {
    Module module;
    module.context.container().overrideWithValue(
        workoutPregeneratedControllerProvider.cell(),
        state::AsyncValue<WorkoutPregeneratedState>::data(WorkoutPregeneratedState()));
    SessionsViewModel model(module.dependencies);
    model.start();
    model.openTemplate(kWide);
    EXPECT_EQ(module.context.container().read(selectedWorkoutIdProvider.cell()),
              std::optional<std::int64_t>(kWide));
    ASSERT_EQ(module.navigator.routes().size(), 2);
    EXPECT_EQ(module.navigator.routes().back().name, "buildr-session-loading");
}

} // namespace
