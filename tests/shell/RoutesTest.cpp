/*
 * Checks the route declarations against the packaged pages, the typed route functions and the
 * navigator. Table tests build a route through its typed function and again by name with an
 * argument map, and require both to be equal. Other tests load each built page in the engine of a
 * running module, and push routes whose page is missing to see that the stack stays as it was and
 * the failure is reported. The checks over all declarations join the public table with the shell's
 * own routes, which cannot be looked up by name.
 */
#include "ModuleHarness.h"
#include "QtPrinters.h"
#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/RouteTable.h"
#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/features/assessment_series/routes/AssessmentSeriesRoutes.h"
#include "kelu_components/features/assessments/routes/AssessmentsRoutes.h"
#include "kelu_components/features/dashboard/HealthDashboardViewModel.h"
#include "kelu_components/features/dashboard/domain/DashboardTiles.h"
#include "kelu_components/features/dashboard/routes/DashboardRoutes.h"
#include "kelu_components/features/directory/routes/DirectoryRoutes.h"
#include "kelu_components/features/health_score/routes/HealthScoreRoutes.h"
#include "kelu_components/features/prescription/routes/PrescriptionRoutes.h"
#include "kelu_components/features/prescriptions/routes/PrescriptionsRoutes.h"
#include "kelu_components/features/relief/routes/ReliefRoutes.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_module/ShellRoutes.h"

#include <QFile>
#include <QQmlComponent>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>

using kelu::PageRoute;
using kelu::RouteDeclaration;
using kelu::RouteTable;
using kelu::test::ModuleHarness;

namespace {
// The value is 4294967305, which becomes 9 when cut to 32 bits, so a route that stores its id as
// an int fails the comparison.
constexpr qint64 kWideId = (qint64(1) << 32) + 9;

// The shell's declarations are kept apart from RouteTable::all(), so they are added here; a name
// used in both lists would otherwise go unnoticed.
QList<RouteDeclaration> everyDeclaration() {
    QList<RouteDeclaration> all = RouteTable::all();
    all += kelu::ShellRoutes::declarations();
    return all;
}

// Turns the page's URL into a resource path that QFile can read: qrc:/qt/qml/A.qml has the path
// /qt/qml/A.qml, which becomes :/qt/qml/A.qml.
bool isPackaged(const RouteDeclaration& declaration) {
    return QFile::exists(u':' + declaration.pageUrl().path());
}

// The scope is found through the engine and dereferenced at once, so the harness must already have
// its runtime set up.
kelu::ModuleScope& scopeOf(ModuleHarness& h) {
    return *kelu::ModuleScope::ofEngine(h.runtime().engine());
}
} // namespace

TEST(Routes, EveryNameIsDeclaredOnce) {
    QSet<QString> seen;
    for (const RouteDeclaration& declaration : everyDeclaration()) {
        // Looked up before the insert, as the set would silently swallow a second copy of the
        // name.
        EXPECT_FALSE(seen.contains(declaration.name)) << declaration.name.toStdString();
        seen.insert(declaration.name);
    }
}

// A built page that does not load, or a page still marked not built once its file exists,
// fails here rather than on a person's screen.
TEST(Routes, EveryBuiltPageLoadsAndNoBuiltPageIsMarkedNotBuilt) {
    ModuleHarness h;
    for (const RouteDeclaration& declaration : everyDeclaration()) {
        SCOPED_TRACE(declaration.name.toStdString());
        // A page that is not built yet has no file of its own to load: its route must lead to the
        // placeholder instead, and the load checks below are skipped.
        if (declaration.page == RouteDeclaration::Page::NotBuiltYet) {
            EXPECT_FALSE(isPackaged(declaration))
                << "the page is packaged: its declaration should say Built";
            EXPECT_EQ(declaration.route().page.fileName(), "PlaceholderPage.qml");
            continue;
        }
        // A fatal check: loading a file that is not packaged would only add a second, less clear
        // message.
        ASSERT_TRUE(isPackaged(declaration)) << declaration.file.toStdString();
        // A qrc page is compiled within the constructor, so the result can be read on the next
        // line. No object is created, which means that this finds errors in syntax, types and
        // imports but not those that arise when the page is made.
        QQmlComponent component(h.runtime().engine(), declaration.pageUrl());
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        EXPECT_EQ(declaration.route().page, declaration.pageUrl());
    }
}

struct OperationCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores. Route names such as "health-score" contain hyphens, so the label is a separate
    // field.
    const char* label;
    std::function<PageRoute()> operation;
    const char* name;
    QVariantMap arguments;
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.label;
}

// The parameter type is printed through PrintTo, which GoogleTest finds by argument-dependent
// lookup, so the overload has to stay in the same namespace as the struct.
class RouteOperation : public ::testing::TestWithParam<OperationCase> {};

// The typed operations pages call and the lookup by text build the same route.
TEST_P(RouteOperation, BuildsTheRouteItsDeclarationNames) {
    const OperationCase& c = GetParam();
    const PageRoute route = c.operation();
    EXPECT_EQ(route.name, QString::fromLatin1(c.name));
    EXPECT_EQ(route.arguments, c.arguments);
    // The lookup gets the expected arguments of the row, not those of the built route, so both
    // ways are checked against the table before they are compared with each other.
    const std::optional<PageRoute> byName = RouteTable::route(c.name, c.arguments);
    ASSERT_TRUE(byName.has_value());
    EXPECT_EQ(*byName, route);
}

// Functions without parameters are given by address, and those that need an id are wrapped in a
// lambda that binds it. A new row needs a label of its own, because the test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, RouteOperation,
    ::testing::Values(
        OperationCase{"directory", &kelu::DirectoryRoutes::directoryPage, "directory", {}},
        OperationCase{"dashboard",
                      &kelu::DashboardRoutes::healthDashboardPage,
                      "movement-health-dashboard",
                      {}},
        OperationCase{"assessments", &kelu::AssessmentsRoutes::assessmentsPage, "assessments", {}},
        OperationCase{"series",
                      [] { return kelu::AssessmentSeriesRoutes::assessmentSeriesPage(kWideId); },
                      "assessment-series",
                      {{"serieId", kWideId}}},
        OperationCase{"assessment",
                      [] { return kelu::AssessmentRoutes::assessmentPage(kWideId); },
                      "assessment",
                      {{"assessmentId", kWideId}}},
        OperationCase{
            "prescriptions", &kelu::PrescriptionsRoutes::prescriptionsPage, "prescriptions", {}},
        OperationCase{"prescription",
                      [] { return kelu::PrescriptionRoutes::prescriptionPage(kWideId, 2); },
                      "prescription",
                      {{"prescribedExerciseId", kWideId}, {"index", 2}}},
        OperationCase{"relief",
                      [] { return kelu::ReliefRoutes::reliefPage(kWideId); },
                      "relief",
                      {{"reliefId", kWideId}}},
        OperationCase{"reliefFlow",
                      [] { return kelu::ReliefRoutes::reliefFlowPage(kWideId); },
                      "relief-flow",
                      {{"reliefId", kWideId}}},
        OperationCase{"builder", &kelu::WorkoutRoutes::sessionBuilderPage, "workout", {}},
        OperationCase{"sessions", &kelu::WorkoutRoutes::sessionsPage, "minis", {}},
        OperationCase{
            "loading", &kelu::WorkoutRoutes::sessionLoadingPage, "buildr-session-loading", {}},
        OperationCase{
            "overview", &kelu::WorkoutRoutes::sessionDetailsPage, "buildr-session-overview", {}},
        OperationCase{
            "session", &kelu::WorkoutRoutes::sessionExercisesPage, "workout-session-screen", {}},
        OperationCase{
            "healthScore", &kelu::HealthScoreRoutes::healthScorePage, "health-score", {}}),
    [](const auto& info) { return std::string(info.param.label); });

struct LookupCase {
    // An empty map in found means that a route without arguments is expected, which is not the
    // same as no route at all.
    const char* label;
    const char* name;
    QVariantMap arguments;
    // The arguments of the route found; nothing when no route is found.
    std::optional<QVariantMap> found;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.label;
}

class RouteLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(RouteLookup, FindsOnlyADeclaredNameWithItsArguments) {
    const LookupCase& c = GetParam();
    const std::optional<PageRoute> route = RouteTable::route(c.name, c.arguments);
    // Fatal, because c.found is dereferenced below whenever a route was returned.
    ASSERT_EQ(route.has_value(), c.found.has_value());
    if (route) {
        EXPECT_EQ(route->name, QString::fromLatin1(c.name));
        EXPECT_EQ(route->arguments, *c.found);
    }
}

// Arguments the route did not declare are dropped from the result. A needed argument that is
// missing, or present with an invalid QVariant, gives no route, and names match by exact letter
// case.
INSTANTIATE_TEST_SUITE_P(
    Table, RouteLookup,
    ::testing::Values(LookupCase{"NoArguments", "health-score", {}, QVariantMap{}},
                      LookupCase{"OthersIgnored",
                                 "assessment",
                                 {{"assessmentId", kWideId}, {"reliefId", 3}},
                                 QVariantMap{{"assessmentId", kWideId}}},
                      LookupCase{"NeededMissing", "assessment", {{"reliefId", 3}}, std::nullopt},
                      LookupCase{
                          "NeededInvalid", "relief", {{"reliefId", QVariant()}}, std::nullopt},
                      LookupCase{"OtherLetterCase", "Assessments", {}, std::nullopt},
                      LookupCase{"Unknown", "nowhere", {}, std::nullopt},
                      // The shell's own page is not opened by a text.
                      LookupCase{"ShellPage", "empty-keys", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Routes, EveryDashboardTileOpensTheRouteOfItsItem) {
    for (const kelu::DashboardTile& tile : kelu::DashboardTiles::all()) {
        SCOPED_TRACE(tile.item.toStdString());
        // The item of a tile is used directly as a route name, so it has to be declared in the
        // table for the tile to lead anywhere.
        ASSERT_NE(RouteTable::find(tile.item), nullptr);
        EXPECT_EQ(kelu::HealthDashboardViewModel::routeFor(tile.item).name, tile.item);
    }
    // The declared route is "minis"; the different capital makes this an unknown item, and the
    // answer is an invalid route.
    EXPECT_FALSE(kelu::HealthDashboardViewModel::routeFor("Minis").isValid());
}

TEST(Routes, ARouteWithoutAPackagedPageIsRefusedAndReported) {
    ModuleHarness h;
    // Made here and never added to the table, with a page file that is not packaged.
    const RouteDeclaration ghost{QStringLiteral("ghost"),
                                 QStringLiteral("Features/Ghost/GhostPage.qml")};
    const PageRoute route = ghost.route();
    EXPECT_FALSE(route.isValid());
    QStringList told; // what the host hears
    QObject::connect(&h.context(), &kelu::ModuleContext::errorOccurred,
                     [&told](const kelu::ModuleError& e) {
                         // The signal carries other errors too, so only those about a page that
                         // was not shown are kept.
                         if (e.code == kelu::ModuleError::kPageNotShown)
                             told << e.message;
                     });
    kelu::Navigator* navigator = scopeOf(h).navigator();
    navigator->push(route);
    // A replacement takes the top route away in the normal case. Here it must be refused before
    // that, or the directory would be missing from the stack below.
    navigator->pushReplacement(route);
    h.settle();
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
    // Two entries, one for the push and one for the replacement: a refused route is reported each
    // time and not merged with an equal one.
    const QStringList expected(2, QStringLiteral("no page is packaged for the route \"ghost\""));
    EXPECT_EQ(scopeOf(h).takePageFailures(), expected);
    EXPECT_EQ(told, expected);
}

TEST(Routes, APageThatDoesNotLoadLeavesTheStackAndIsReported) {
    ModuleHarness h;
    kelu::Navigator* navigator = scopeOf(h).navigator();
    // Pushing by URL goes past the declarations, so the missing file is met only when the page is
    // created. The route is then removed again, and its name in the report is the file name
    // without its ending.
    navigator->pushPage(QUrl(QStringLiteral("qrc:/qt/qml/Kelu/Features/Ghost/BrokenPage.qml")));
    h.settle();
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
    EXPECT_EQ(scopeOf(h).takePageFailures(),
              QStringList{"the page of the route \"BrokenPage\" could not be created"});
    // The route list alone would not show that the page underneath is visible again, so its text
    // is looked for as well.
    EXPECT_TRUE(h.waitForText("Assessments"));
}
