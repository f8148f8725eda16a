/*
 * Launches the module on the health dashboard with differing item lists and themes, then checks
 * the header, the tiles, their taps and the close button. The page appears through a transition,
 * so checks on its content mostly go through helpers that run the event loop until the title or
 * the expected tiles are there. Tiles are found by an object name built from the item, and their
 * order is taken from where they lie in the scene.
 */
#include "ModuleHarness.h"
#include "QtPrinters.h"
#include "TestEventLoop.h"

#include <QColor>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <ostream>

using kelu::test::ModuleHarness;

namespace {
// In the order the page shows them, whatever order the host lists them in. shownTiles looks for
// these items alone, so a new tile has to be added here to be noticed.
const QStringList kAllItems{"assessments", "prescriptions", "workout", "minis", "health-score"};

// The items are pasted in as raw JSON, so the caller passes a complete array, such as [] or
// ["minis"].
QString dashboardWith(const QString& items) {
    return QStringLiteral(R"({"startingPage":"movement-health-dashboard","dashboard_items":%1})")
        .arg(items);
}

// The page's title once it is seen: a launch opens the page with a transition, and the page
// makes its content over a few frames.
QQuickItem* shownTitle(ModuleHarness& h) {
    const QString title = QStringLiteral("Movement\nHealth Dashboard");
    return h.waitForText(title, 5000) ? h.findText(title) : nullptr;
}

// The tiles shown, top to bottom, by item.
QStringList shownTiles(ModuleHarness& h) {
    // Pairs compare by y first and by item name on a tie. The height therefore goes first: tiles
    // at y 300 and 100 come out with the one at 100 leading.
    QList<std::pair<qreal, QString>> found;
    for (const QString& item : kAllItems)
        if (QQuickItem* tile = h.findObject("dashboardTile_" + item))
            found.append({tile->mapToScene(QPointF(0, 0)).y(), item});
    std::sort(found.begin(), found.end());
    QStringList items;
    for (const auto& [y, item] : found)
        items << item;
    return items;
}

// The tiles once they are `expected`, or as they stand after a few seconds.
QStringList tilesOnceThey(ModuleHarness& h, const QStringList& expected) {
    // The wait's result is dropped on purpose: the list is read again afterwards, so a timeout
    // shows the caller's comparison the tiles actually present.
    kelu::test::processEventsUntil([&] { return shownTiles(h) == expected; }, 5000);
    return shownTiles(h);
}
} // namespace

TEST(HealthDashboardPage, HeaderAndTilesInTableOrder) {
    ModuleHarness h;
    // Listed the other way round from the expected tiles, which shows that the host's order is not
    // followed.
    ASSERT_TRUE(h.launch(dashboardWith(R"(["health-score","assessments"])")).ok);
    ASSERT_EQ(h.routeNames(), QStringList{"movement-health-dashboard"});
    QQuickItem* title = shownTitle(h);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("color").value<QColor>(), QColor(0x17, 0x29, 0x57));
    EXPECT_EQ(tilesOnceThey(h, {"assessments", "health-score"}),
              (QStringList{"assessments", "health-score"}));
    const QStringList texts = h.visibleTexts();
    EXPECT_TRUE(texts.contains("kelu Health Score"));
    EXPECT_TRUE(texts.contains("Check in on your movement health to see where to focus next."));
    EXPECT_FALSE(texts.contains("Prescriptions"));
}

TEST(HealthDashboardPage, DefaultItemsShowEveryTile) {
    ModuleHarness h;
    // With no dashboard_items member all tiles appear, unlike an empty list, which shows none.
    ASSERT_TRUE(h.launch(R"({"startingPage":"movement-health-dashboard"})").ok);
    EXPECT_EQ(tilesOnceThey(h, kAllItems), kAllItems);
}

struct NoTileCase {
    const char* name;
    const char* items;
};

// Cases print as their names in test logs.
void PrintTo(const NoTileCase& c, std::ostream* os) {
    *os << c.name;
}

class DashboardWithoutTiles : public ::testing::TestWithParam<NoTileCase> {};

TEST_P(DashboardWithoutTiles, ShowsOnlyTheHeader) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(dashboardWith(QString::fromLatin1(GetParam().items))).ok);
    // Waiting for the title comes first, since an absence of tiles means nothing before the page
    // is seen.
    EXPECT_NE(shownTitle(h), nullptr);
    EXPECT_NE(h.findObject("customCloseButton"), nullptr);
    EXPECT_TRUE(shownTiles(h).isEmpty());
}

// The last argument turns the case name into part of the test name, where gtest accepts no spaces
// or hyphens; new names must keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(Lists, DashboardWithoutTiles,
                         ::testing::Values(NoTileCase{"Empty", "[]"},
                                           NoTileCase{"OtherLetterCase", R"(["Minis"])"},
                                           NoTileCase{"Unknown", R"(["relief","directory"])"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TileCase {
    const char* item;
    const char* route;
};

// Cases print as their names in test logs.
void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.item;
}

class DashboardTile : public ::testing::TestWithParam<TileCase> {};

TEST_P(DashboardTile, TapOpensItsPageOverTheDashboard) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(R"({"startingPage":"movement-health-dashboard"})").ok);
    ASSERT_TRUE(h.tapObject(QStringLiteral("dashboardTile_") + GetParam().item));
    EXPECT_EQ(h.routeNames(),
              (QStringList{"movement-health-dashboard", QString::fromLatin1(GetParam().route)}));
}

// These cases run under their index, as an item like health-score has a hyphen and could not serve
// as a gtest name.
INSTANTIATE_TEST_SUITE_P(Tiles, DashboardTile,
                         ::testing::Values(TileCase{"assessments", "assessments"},
                                           TileCase{"prescriptions", "prescriptions"},
                                           TileCase{"workout", "workout"},
                                           TileCase{"minis", "minis"},
                                           TileCase{"health-score", "health-score"}));

TEST(HealthDashboardPage, CloseButtonReportsUsageAndCloses) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(dashboardWith("[]")).ok);
    ASSERT_TRUE(h.tapObject("customCloseButton"));
    const auto report = h.takeReport();
    ASSERT_TRUE(report.has_value());
    // Just the start of the report is compared, enough to show that a report was sent with no
    // assessment started.
    EXPECT_TRUE(report->startsWith("{\"assessmentsStarted\":0,"));
    EXPECT_FALSE(h.isOpen());
}

TEST(HealthDashboardPage, NewLaunchMessageUpdatesTheOpenPage) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(dashboardWith(R"(["minis"])")).ok);
    QQuickItem* title = shownTitle(h);
    ASSERT_NE(title, nullptr);
    // The first list must have settled before the second launch, otherwise the change from one to
    // the other would not be tested.
    ASSERT_EQ(tilesOnceThey(h, {"minis"}), QStringList{"minis"});

    ASSERT_TRUE(h.launch(R"({"startingPage":"movement-health-dashboard",)"
                         R"("dashboard_items":["workout","prescriptions"],)"
                         R"("theme":{"colors":{"kelu_navy":"#112233"}}})")
                    .ok);
    // The same pointer means the page was updated in place and not built anew; its colour and
    // tiles are then read from that same page.
    EXPECT_EQ(shownTitle(h), title);
    EXPECT_EQ(title->property("color").value<QColor>(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(tilesOnceThey(h, {"prescriptions", "workout"}),
              (QStringList{"prescriptions", "workout"}));
}

TEST(HealthDashboardPage, HideDropShadowRemovesTheShadows) {
    // Both values are sent explicitly, each to a fresh harness, so the second round cannot inherit
    // the first one's theme.
    for (const bool hide : {false, true}) {
        ModuleHarness h;
        ASSERT_TRUE(h.launch(QStringLiteral(R"({"startingPage":"movement-health-dashboard",)"
                                            R"("theme":{"colors":{"hide_drop_shadow":%1}}})")
                                 .arg(hide ? "true" : "false"))
                        .ok);
        QQuickItem* circle = h.findObject("tileIconCircle");
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->property("showsShadow").toBool(), !hide);
        // When hidden, the shadow item cannot be found at all, so its presence is compared and not
        // a property of it.
        EXPECT_EQ(h.findObject("dropShadow") != nullptr, !hide);
    }
}
