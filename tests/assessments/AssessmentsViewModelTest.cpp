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

// Equals 4294967303, which becomes 7 when cut to 32 bits, so a narrowed id shows up as a wrong
// number in the tap test.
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

// Every category has id 1 as well. Two neighbours called "core" differ only in position and
// entries, so a list that grouped by id or name would lose the second heading.
AssessmentCategory category(const char* name, std::vector<AssessmentInfo> infos) {
    return AssessmentCategory({.id = 1, .name = name, .order = 0, .assessmentInfos = infos});
}

// The flat list as one line per row: "[Heading]" opening a category (heading empty for one
// without a name), then the entry as "title (description, image) [done] @category/entry".
std::vector<std::string> shown(AssessmentsViewModel& model) {
    std::vector<std::string> out;
    auto* rows = model.rows();
    // Maps role numbers to names. The lambda below searches it backwards, so the test reads each
    // field by the name a QML delegate would use.
    const auto roles = rows->roleNames();
    for (int r = 0; r < rows->rowCount(); ++r) {
        auto value = [&](const char* name) { return rows->data(rows->index(r), roles.key(name)); };
        std::string line;
        // A heading on a row that does not open a category is written out as a text that no
        // expected row contains, so a stray heading fails the comparison instead of passing
        // silently.
        if (value("startsCategory").toBool())
            line = "[" + value("heading").toString().toStdString() + "]";
        else if (!value("heading").toString().isEmpty())
            line = "(heading on a later row)";
        // False for an empty category, whose row is then its heading alone, such as "[Quick
        // Checks]".
        if (value("hasEntry").toBool()) {
            line += (line.empty() ? "" : " ") + value("title").toString().toStdString() + " (" +
                    value("description").toString().toStdString() + ", " +
                    value("imageUrl").toString().toStdString() + ")" +
                    (value("isComplete").toBool() ? " [done]" : "");
            // These are the two indexes that openEntry takes. An empty category still uses up an
            // index, which is why the entry after two of them is expected at 2/0.
            line += " @" + std::to_string(value("category").toInt()) + "/" +
                    std::to_string(value("entry").toInt());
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

// A catalogue on its own module instance (a cell is given its value once per container).
struct Screen {
    // The list is put in the container before the model starts, so it is ready when the model
    // first looks. Call this once for each Screen.
    void show(std::vector<AssessmentCategory> list) {
        context.container().overrideWithValue(
            assessment_catalogue::assessmentsProvider.cell(),
            state::AsyncValue<std::vector<AssessmentCategory>>::data(std::move(list)));
        model.start();
    }
    int started() {
        return context.container().read(usageDataManagerProvider.cell()).assessmentsStarted;
    }

    // The order matters: the context uses the messenger and the platform, and the model holds
    // pointers to the context and the navigator. Declared last, the model is destroyed first,
    // while what it points to still exists.
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform, {"c", {}, nullptr}};
    Navigator navigator{firstRoute()};
    AssessmentsViewModel model{{.context = &context, .navigator = &navigator}};
};

// Inheriting from Screen lets a test body use show, started, navigator and model directly. The
// table test below makes its own Screen for each case instead, since each case needs a fresh
// container.
class Catalogue : public ::testing::Test, protected Screen {};

TEST(CatalogueRows, CategoriesBecomeOneFlatListWithEachTitleCaseHeadingOnItsFirstRow) {
    struct Case {
        const char* name;
        std::vector<AssessmentCategory> categories;
        std::vector<std::string> rows;
        // Counted over all categories together: the second case has one done entry among three,
        // shown as "1/3 complete". Empty categories add a row but nothing to either number.
        int completed;
        int total;
    };
    const Case cases[] = {
        {"no category: no row", {}, {}, 0, 0},
        {"the heading in title case on the first entry, the order kept",
         {category("lower body", {info("Squat", true, 1), info("Lunge", false, 2)}),
          category("upper body", {info("Reach", false, 3)})},
         {"[Lower Body] Squat (About Squat, http://x/Squat.png) [done] @0/0",
          "Lunge (About Lunge, http://x/Lunge.png) @0/1",
          "[Upper Body] Reach (About Reach, http://x/Reach.png) @1/0"},
         1,
         3},
        {"a category without a name opens with no heading",
         {category("", {info("Reach", false, 3), info("Bend", true, 4)})},
         {"[] Reach (About Reach, http://x/Reach.png) @0/0",
          "Bend (About Bend, http://x/Bend.png) [done] @0/1"},
         1,
         2},
        {"an empty category is a row of its heading alone, and the next keeps its index",
         {category("quick checks", {}), category("", {}),
          category("last", {info("End", false, 5)})},
         {"[Quick Checks]", "[]", "[Last] End (About End, http://x/End.png) @2/0"},
         0,
         1},
        {"two neighbours with one name keep a heading each",
         {category("core", {info("Plank", false, 6)}), category("core", {info("Twist", false, 7)})},
         {"[Core] Plank (About Plank, http://x/Plank.png) @0/0",
          "[Core] Twist (About Twist, http://x/Twist.png) @1/0"},
         0,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        screen.show(c.categories);
        EXPECT_EQ(screen.model.status(), AsyncStatus::Ready);
        EXPECT_EQ(shown(screen.model), c.rows);
        EXPECT_EQ(screen.model.completed(), c.completed);
        EXPECT_EQ(screen.model.total(), c.total);
        EXPECT_EQ(screen.model.counterText(),
                  QStringLiteral("%1/%2 complete").arg(c.completed).arg(c.total));
    }
}

// The first entry has both ids, and the assessment wins over series 9. The third has neither: its
// tap is still counted as a start although no page opens. An index outside the list is neither
// counted nor opened.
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
        // Pages opened by earlier cases stay on the stack, so each tap is measured against the
        // depth just before it.
        const auto depth = navigator.routes().size();
        model.openEntry(c.category, c.entry);
        EXPECT_EQ(started(), c.started);
        if (!c.route) {
            EXPECT_EQ(navigator.routes().size(), depth);
            continue;
        }
        // An ASSERT, because without a new page the last route would be the one from an earlier
        // case and the checks below would read that instead.
        ASSERT_EQ(navigator.routes().size(), depth + 1);
        const PageRoute& opened = navigator.routes().back();
        EXPECT_EQ(opened.name, c.route);
        // The argument's name depends on which page opened. If neither name is present the variant
        // is invalid and converts to 0, which fails against the wide id, and the message lists the
        // keys that were there.
        const QVariant id = opened.arguments.value(
            opened.arguments.contains("assessmentId") ? "assessmentId" : "serieId");
        EXPECT_EQ(id.toLongLong(), c.id) << opened.arguments.keys().join(",").toStdString();
    }
}

} // namespace
