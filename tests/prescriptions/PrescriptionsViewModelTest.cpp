// What the prescription list page shows for a list of segments, and where a tap leads: a table
// over the records, on a view-model made without a QML engine.
#include "kelu_components/features/prescriptions/PrescriptionsViewModel.h"
#include "ListedPrescriptions.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace kelu;
using kelu::prescriptions::BodySegmentExercise;
using kelu::prescriptions::PrescriptionsViewModel;

namespace {

constexpr qint64 kWide = test::kWideId;
using test::segment;

nlohmann::json exercise(qint64 id, const char* name, const char* image = "") {
    return test::listedExercise(id, name, image);
}

// A shown exercise as "id title image @position".
std::string shown(const QAbstractItemModel& items, int row) {
    const auto roles = items.roleNames();
    const QModelIndex at = items.index(row, 0);
    auto value = [&](const char* name) { return items.data(at, roles.key(name)); };
    return std::to_string(value("prescribedExerciseId").toLongLong()) + " " +
           value("title").toString().toStdString() + " " +
           value("imageUrl").toString().toStdString() + " @" +
           std::to_string(value("position").toInt());
}

// Each section as its label and its exercises.
std::vector<std::pair<std::string, std::vector<std::string>>>
sectionsOf(PrescriptionsViewModel& model) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    auto* sections = model.sections();
    const auto roles = sections->roleNames();
    for (int s = 0; s < sections->rowCount(); ++s) {
        const QModelIndex at = sections->index(s);
        auto* items = qobject_cast<QAbstractItemModel*>(
            sections->data(at, roles.key("items")).value<QObject*>());
        std::vector<std::string> rows;
        for (int i = 0; items && i < items->rowCount(); ++i)
            rows.push_back(shown(*items, i));
        out.emplace_back(sections->data(at, roles.key("label")).toString().toStdString(), rows);
    }
    return out;
}

PageRoute firstRoute() {
    PageRoute first;
    first.name = QStringLiteral("prescriptions");
    first.page = QUrl(QStringLiteral("qrc:/first.qml"));
    return first;
}

class PrescriptionsView : public ::testing::Test {
protected:
    void show(std::vector<BodySegmentExercise> list) {
        context.container().overrideWithValue(
            prescriptions::prescriptionsProvider.cell(),
            state::AsyncValue<std::vector<BodySegmentExercise>>::data(std::move(list)));
        model.start();
    }

    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
    Navigator navigator{firstRoute()};
    PrescriptionsViewModel model{{.context = &context, .navigator = &navigator}};
};

using Sections = std::vector<std::pair<std::string, std::vector<std::string>>>;

TEST(PrescriptionsViewMapping, SegmentsBecomeSectionsWithPositionsInDisplayOrder) {
    struct Case {
        const char* name;
        std::vector<BodySegmentExercise> list;
        Sections sections;
    };
    const Case cases[] = {
        {"nothing prescribed", {}, {}},
        {"labels in capitals, positions over the segments",
         {segment("Shoulders",
                  {exercise(11, "Shoulder Rolls", "http://x/a.png"), exercise(12, "Push-up")}),
          segment("Lower back", {exercise(13, "Cat Cow")})},
         {{"SHOULDERS", {"11 Shoulder Rolls http://x/a.png @0", "12 Push-up  @1"}},
          {"LOWER BACK", {"13 Cat Cow  @2"}}}},
        {"a segment without exercises takes no position",
         {segment("Neck", {}), segment("Hips", {exercise(5, "Bridge")})},
         {{"NECK", {}}, {"HIPS", {"5 Bridge  @0"}}}},
        {"an id beyond 32 bits is kept whole",
         {segment("Hips", {exercise(kWide, "Wide"), exercise(1, "Narrow")})},
         {{"HIPS", {std::to_string(kWide) + " Wide  @0", "1 Narrow  @1"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InProcessMessenger messenger;
        DesktopPlatformServices platform;
        ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
        context.container().overrideWithValue(
            prescriptions::prescriptionsProvider.cell(),
            state::AsyncValue<std::vector<BodySegmentExercise>>::data(c.list));
        PrescriptionsViewModel model({.context = &context});
        model.start();
        EXPECT_EQ(model.status(), AsyncStatus::Ready);
        EXPECT_EQ(sectionsOf(model), c.sections);
        EXPECT_EQ(model.sections()->count(), static_cast<int>(c.sections.size()));
    }
}

TEST_F(PrescriptionsView, AWideIdOpensItsOwnExercise) {
    show({segment("Hips", {exercise(1, "Narrow"), exercise(kWide, "Wide")})});
    model.open(kWide, 1);
    ASSERT_EQ(navigator.routes().size(), 2);
    const PageRoute& opened = navigator.routes().back();
    EXPECT_EQ(opened.name, "prescription");
    EXPECT_EQ(opened.arguments.value("prescribedExerciseId").toLongLong(), kWide);
    EXPECT_EQ(opened.arguments.value("index").toInt(), 1);
}

} // namespace
