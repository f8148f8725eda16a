// What the catalogue shows for its categories and where a tap on an entry leads: a table over
// the records, on a view-model made without a QML engine.
#include "kelu_components/features/assessments/AssessmentsViewModel.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelu;
using kelu::assessment_catalogue::AssessmentsViewModel;
using kelu::assessments_repository::AssessmentCategory;
using kelu::assessments_repository::AssessmentInfo;

namespace {

constexpr std::int64_t kWide = (std::int64_t(1) << 32) + 7;

AssessmentInfo info(const char* name, bool complete, std::optional<std::int64_t> assessment,
                    std::optional<std::int64_t> series = std::nullopt) {
    return AssessmentInfo({.id = 1,
                           .name = name,
                           .order = 0,
                           .description = std::string("About ") + name,
                           .thumbnailUrl = "http://x/" + std::string(name) + ".png",
                           .isComplete = complete,
                           .serieId = series,
                           .assessmentId = assessment,
                           .assessments = {}});
}

AssessmentCategory category(const char* name, std::vector<AssessmentInfo> infos) {
    return AssessmentCategory({.id = 1, .name = name, .order = 0, .assessmentInfos = infos});
}

// A category as "Heading: title (description, image) [done]; ...".
std::vector<std::string> shown(AssessmentsViewModel& model) {
    std::vector<std::string> out;
    auto* rows = model.categories();
    const auto roles = rows->roleNames();
    for (int r = 0; r < rows->rowCount(); ++r) {
        const QModelIndex at = rows->index(r);
        std::string line = rows->data(at, roles.key("heading")).toString().toStdString() + ":";
        auto* entries = qobject_cast<QAbstractItemModel*>(
            rows->data(at, roles.key("entries")).value<QObject*>());
        const auto entryRoles = entries->roleNames();
        for (int e = 0; e < entries->rowCount(); ++e) {
            auto value = [&](const char* name) {
                return entries->data(entries->index(e, 0), entryRoles.key(name));
            };
            line += " " + value("title").toString().toStdString() + " (" +
                    value("description").toString().toStdString() + ", " +
                    value("imageUrl").toString().toStdString() + ")" +
                    (value("isComplete").toBool() ? " [done]" : "") + ";";
        }
        out.push_back(line);
    }
    return out;
}

PageRoute firstRoute() {
    PageRoute route;
    route.name = QStringLiteral("assessments");
    route.page = QUrl(QStringLiteral("qrc:/first.qml"));
    return route;
}

class Catalogue : public ::testing::Test {
protected:
    void show(std::vector<AssessmentCategory> list) {
        context.container().overrideWithValue(
            assessment_catalogue::assessmentsProvider.cell(),
            state::AsyncValue<std::vector<AssessmentCategory>>::data(std::move(list)));
        model.start();
    }
    int started() {
        return context.container().read(usageDataManagerProvider.cell()).assessmentsStarted;
    }

    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
    Navigator navigator{firstRoute()};
    AssessmentsViewModel model{{.context = &context, .navigator = &navigator}};
};

TEST_F(Catalogue, CategoriesBecomeRowsWithTitleCaseHeadingsAndTheCounterCountsEntries) {
    show({category("lower body", {info("Squat", true, 1), info("Lunge", false, 2)}),
          category("", {info("Reach", false, 3)})});
    EXPECT_EQ(model.status(), AsyncStatus::Ready);
    EXPECT_EQ(shown(model),
              (std::vector<std::string>{
                  "Lower Body: Squat (About Squat, http://x/Squat.png) [done]; Lunge (About "
                  "Lunge, http://x/Lunge.png);",
                  ": Reach (About Reach, http://x/Reach.png);"}));
    EXPECT_EQ(model.completed(), 1);
    EXPECT_EQ(model.total(), 3);
    EXPECT_EQ(model.counterText(), "1/3 complete");
}

TEST_F(Catalogue, ATapCountsAStartAndOpensTheAssessmentElseTheSeriesElseNothing) {
    show({category("a", {info("Both", false, kWide, 9), info("Series", false, std::nullopt, kWide),
                         info("Neither", false, std::nullopt)})});
    struct Case {
        int category;
        int entry;
        const char* route; // null: nothing opens
        std::int64_t id;
        int started; // in all, after the tap
    };
    const Case cases[] = {
        {0, 0, "assessment", kWide, 1}, {0, 1, "assessment-series", kWide, 2},
        {0, 2, nullptr, 0, 3},          {0, 3, nullptr, 0, 3}, // no such entry: nothing counted
        {1, 0, nullptr, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.entry));
        const auto depth = navigator.routes().size();
        model.openEntry(c.category, c.entry);
        EXPECT_EQ(started(), c.started);
        if (!c.route) {
            EXPECT_EQ(navigator.routes().size(), depth);
            continue;
        }
        ASSERT_EQ(navigator.routes().size(), depth + 1);
        const PageRoute& opened = navigator.routes().back();
        EXPECT_EQ(opened.name, c.route);
        const QVariant id = opened.arguments.value(
            opened.arguments.contains("assessmentId") ? "assessmentId" : "serieId");
        EXPECT_EQ(id.toLongLong(), c.id) << opened.arguments.keys().join(",").toStdString();
    }
}

} // namespace
