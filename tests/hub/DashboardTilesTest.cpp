/*
 * Checks which dashboard tiles are shown for the list of items a host supplies, and in what order.
 * The fixed table from DashboardTiles::all() sets the order and the texts, while the host's list
 * only selects from it. The parameterized cases pass a list through visible() and compare the item
 * names that remain; separate tests cover an absent list and the table itself.
 */
#include "kelu_components/features/dashboard/domain/DashboardTiles.h"

#include <gtest/gtest.h>
#include <ostream>

using kelu::DashboardTiles;
using kelu::HostCollection;

namespace {
// Reduces tiles to their item names in order, so a case can check selection and order without
// repeating titles and icons.
QStringList itemsOf(const QList<kelu::DashboardTile>& tiles) {
    QStringList items;
    for (const auto& tile : tiles)
        items << tile.item;
    return items;
}
} // namespace

// One case: the host's list and the items expected from it, in display order. The name also
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct TilesCase {
    const char* name;
    QStringList given;
    QStringList shown;
};

// Cases print as their names in test logs.
void PrintTo(const TilesCase& c, std::ostream* os) {
    *os << c.name;
}

class VisibleTiles : public ::testing::TestWithParam<TilesCase> {};

TEST_P(VisibleTiles, FollowTheTableOrderAndExactItemTexts) {
    const TilesCase& c = GetParam();
    // Wraps the list as one the host did supply, even when it is empty.
    EXPECT_EQ(itemsOf(DashboardTiles::visible(HostCollection<QStringList>::of(c.given))), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VisibleTiles,
    ::testing::Values(
        TilesCase{"HostOrderDoesNotMatter",
                  {"health-score", "assessments"},
                  {"assessments", "health-score"}},
        TilesCase{"AllFiveInTableOrder",
                  {"minis", "health-score", "workout", "assessments", "prescriptions"},
                  {"assessments", "prescriptions", "workout", "minis", "health-score"}},
        TilesCase{"EmptyListShowsNone", {}, {}},
        TilesCase{"OtherLetterCaseIsUnknown", {"Minis", "ASSESSMENTS"}, {}},
        TilesCase{"UnknownItemsAreIgnored", {"relief", "minis", "", "health score"}, {"minis"}},
        TilesCase{"RepeatsCountOnce", {"workout", "workout"}, {"workout"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A collection built without a list stands for a host that gave none. It shows nothing, as an
// empty list does, and does not fall back to all tiles.
TEST(DashboardTiles, AbsentListShowsNoTiles) {
    EXPECT_TRUE(DashboardTiles::visible(HostCollection<QStringList>{}).isEmpty());
}

TEST(DashboardTiles, TableTexts) {
    const auto& all = DashboardTiles::all();
    // Stops the test on a wrong size, since the indexing below would otherwise run past the end.
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0], (kelu::DashboardTile{
                          "assessments", "Assessments",
                          "Assess your movement health with a short series of functional tests.",
                          "assets/icon_assessments.svg"}));
    EXPECT_EQ(all[1], (kelu::DashboardTile{
                          "prescriptions", "Prescriptions",
                          "See the best exercises for your body, based on your assessment results.",
                          "assets/icon_prescriptions.svg"}));
    EXPECT_EQ(all[2], (kelu::DashboardTile{
                          "workout", "Session Builder",
                          "Create a session custom-tailored to challenge you at the right level.",
                          "assets/icon_buildr.svg"}));
    // The item name and the title are unrelated texts: hosts select by "minis", users read "Your
    // Sessions".
    EXPECT_EQ(all[3],
              (kelu::DashboardTile{"minis", "Your Sessions",
                                   "Choose a short pre-made session to improve how you feel, fast.",
                                   "assets/icon_minis.svg"}));
    EXPECT_EQ(all[4],
              (kelu::DashboardTile{"health-score", "kelu Health Score",
                                   "Check in on your movement health to see where to focus next.",
                                   "assets/icon-health-score.svg"}));
}
