/*
 * Checks the health score page at three levels: in the module against the sandbox service, in the
 * module with a repository of fixed content, and the ring's mesh by itself without a window. The
 * sandbox tests follow a person from the dashboard to the page and back, with faults set on the
 * service to bring up the loading and error states. The fixed content covers scores and flag lists
 * at the edges, and there the ring's pixels and the number of rows made are checked as well. Page
 * checks read the screen as it is at that moment, so each follows a wait or a settle.
 */
#include "SandboxModuleTest.h"
#include "TestEventLoop.h"
#include "TestShots.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/features/health_score/RingArc.h"
#include "kelu_components/features/health_score/data/HealthScoreRepository.h"
#include "kelu_components/features/health_score/domain/HealthScoreController.h"
#include "kelu_components/features/health_score/routes/HealthScoreRoutes.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_sandbox/SandboxServer.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>

#include <memory>

using kelu::health_score::IHealthScoreRepository;
using kelu::health_score::UserBodyFlag;
using kelu::sandbox::SandboxServer;
using kelu::test::ModuleHarness;
using kelu::test::SandboxModuleTest;

namespace {

constexpr const char* kScorePath = "/api/v1/movement_health/score";
constexpr const char* kFlagsPath = "/api/v1/body_segments/user_body_flags";
// The first three flags make up the short list; the labels in kRest may show only after SEE ALL.
// Both follow the sandbox's content and change with it.
const QStringList kShortList{"Neck", "Shoulders", "Thoracic Spine"};
const QStringList kRest{"Lower Back", "Hips", "Knees", "Hamstrings"};

// The module on the in-process sandbox, started on the dashboard.
class HealthScorePageTest : public SandboxModuleTest {
protected:
    HealthScorePageTest()
        : SandboxModuleTest({.apiKey = "score-key", .userId = "score-user"}) {}

    void SetUp() override {
        SandboxModuleTest::SetUp();
        // Without the wrapper a refused launch would end only launch() itself, and SetUp would
        // carry on as if the dashboard were open.
        ASSERT_NO_FATAL_FAILURE(launch("movement-health-dashboard"));
    }

    void openFromTheDashboard() {
        ASSERT_TRUE(harness->tap("kelu Health Score"));
        harness->settle(); // the page stack takes no taps until its push has finished
        ASSERT_EQ(harness->routeNames(),
                  (QStringList{"movement-health-dashboard", "health-score"}));
    }
    // Looks once, without waiting, and only at the top-most page: after the push, a text left on
    // the dashboard below does not count.
    bool shows(const QString& text) { return harness->visibleTexts().contains(text); }
    QQuickItem* object(const QString& name) { return harness->findObject(name); }
    QColor colorOf(QQuickItem* item) { return item->property("color").value<QColor>(); }
};

} // namespace

TEST_F(HealthScorePageTest, ShowsTheScoreAndTheFirstThreeFlagsThenAllOfThemAndBack) {
    openFromTheDashboard();
    // The page is made a little in each frame; on a loaded machine that takes a while.
    ASSERT_TRUE(harness->waitForText("Thoracic Spine", 10000));
    EXPECT_TRUE(shows("Health Score"));
    EXPECT_TRUE(shows("60"));
    EXPECT_TRUE(shows("/100"));
    EXPECT_TRUE(shows("Body Segments"));
    for (const QString& label : kShortList)
        EXPECT_TRUE(shows(label)) << label.toStdString();
    for (const QString& label : kRest)
        EXPECT_FALSE(shows(label)) << label.toStdString();
    // The score as a share of 100: 60 gives 0.6. This is the value the ring is heading for, not
    // the one its animation has reached.
    EXPECT_EQ(object("healthScoreRing")->property("progress").toReal(), 0.6);

    // Traffic lights and alternating cards, in the service's order.
    struct Expected {
        const char* objectName;
        QRgb status;
        bool beige;
    };
    // Green, yellow and red squares, on tiles that are beige, white and beige by turns.
    for (const Expected& e :
         {Expected{"bodyFlag_1", 0xFF38BFA7, true}, Expected{"bodyFlag_2", 0xFFF1E643, false},
          Expected{"bodyFlag_3", 0xFFF05449, true}}) {
        SCOPED_TRACE(e.objectName);
        QQuickItem* tile = object(e.objectName);
        // Fatal, because the next lines use the pointer.
        ASSERT_NE(tile, nullptr);
        auto* square = tile->findChild<QQuickItem*>("bodyFlagStatus");
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(colorOf(square).rgba(), e.status);
        EXPECT_EQ(colorOf(tile), e.beige ? QColor(0xF9, 0xF7, 0xF4) : QColor(Qt::white));
    }

    ASSERT_TRUE(harness->tap("SEE ALL"));
    harness->settle();
    for (const QString& label : kShortList + kRest)
        EXPECT_TRUE(shows(label)) << label.toStdString();
    EXPECT_TRUE(shows("SEE LESS"));
    EXPECT_FALSE(shows("Health Score")); // the header makes room
    // With all the flags listed the card narrows from 275 to 200 and the ring from 180 to 130. The
    // sizes are compared exactly, so they are read only once the screen has settled.
    EXPECT_EQ(object("healthScoreCard")->width(), 200);
    EXPECT_EQ(object("healthScoreCard")->height(), 180);
    EXPECT_EQ(object("healthScoreRing")->width(), 130);
    EXPECT_EQ(object("healthScoreRing")->property("strokeWidth").toReal(), 24);

    ASSERT_TRUE(harness->tap("SEE LESS"));
    harness->settle();
    // Back in the short list, the further labels, the header and the larger sizes must all return
    // to what they were before SEE ALL.
    for (const QString& label : kRest)
        EXPECT_FALSE(shows(label)) << label.toStdString();
    EXPECT_TRUE(shows("SEE ALL"));
    EXPECT_TRUE(shows("Health Score"));
    EXPECT_EQ(object("healthScoreCard")->width(), 275);
    EXPECT_EQ(object("healthScoreRing")->width(), 180);
}

TEST_F(HealthScorePageTest, AFailingCallShowsTheErrorScreenWhoseGoBackReturnsToTheDashboard) {
    // One call fails at a time while the other still answers, so the page has to give up its
    // content when either is missing.
    for (const char* path : {kScorePath, kFlagsPath}) {
        SCOPED_TRACE(path);
        // Set before the page opens, since opening it is what sends the calls.
        sandbox->setFault(path, SandboxServer::Fault::withStatus(500));
        openFromTheDashboard();
        ASSERT_TRUE(harness->waitForText("Something went wrong."));
        EXPECT_FALSE(shows("Body Segments"));
        ASSERT_TRUE(harness->tap("GO BACK"));
        EXPECT_EQ(harness->routeNames(), QStringList{"movement-health-dashboard"});
        // Without this the first path's fault would still be there in the second round, and the
        // error screen would prove nothing about the flags call.
        sandbox->clearFaults();
    }
    // Reopening asks again.
    openFromTheDashboard();
    EXPECT_TRUE(harness->waitForText("Thoracic Spine", 10000));
}

TEST_F(HealthScorePageTest, ShowsThePlaceholderWhileLoadingAndReleasesTheControllerOnLeaving) {
    // The delay has to outlast the push transition: settle() does not wait for the network, so the
    // page is quiet but still loading when the placeholder is looked for.
    sandbox->setFault(kScorePath, SandboxServer::Fault::delay(800));
    navigator()->push(kelu::HealthScoreRoutes::healthScorePage());
    harness->settle();
    EXPECT_NE(object("healthScoreLoading"), nullptr);
    EXPECT_FALSE(shows("Body Segments"));
    ASSERT_TRUE(harness->waitForText("Body Segments", 5000));
    EXPECT_EQ(object("healthScoreLoading"), nullptr);

    const auto controller = kelu::health_score::healthScoreControllerProvider.cell();
    // Seen to exist first, so that its absence at the end shows it was released and not that it
    // was never made.
    EXPECT_TRUE(harness->container().exists(controller));
    ASSERT_TRUE(harness->tapObject("customBackButton"));
    harness->settle();
    EXPECT_EQ(harness->routeNames(), QStringList{"movement-health-dashboard"});
    // Leaving the page must drop the controller from the container, or a later visit could start
    // from old content.
    EXPECT_FALSE(harness->container().exists(controller));
}

namespace {

// Answers at once with fixed content, for the cases the sample service does not have.
class FixedRepository final : public IHealthScoreRepository {
public:
    // Takes the flags by value and moves them in, so the repository owns its list whatever the
    // caller does with its own.
    FixedRepository(std::int64_t score, std::vector<UserBodyFlag> flags)
        : m_score(score)
        , m_flags(std::move(flags)) {}
    // The user id is ignored, and nothing is awaited, so there is no network time to allow for.
    QCoro::Task<std::int64_t> getUserHealthScore(QString) override { co_return m_score; }
    QCoro::Task<std::vector<UserBodyFlag>> getUserBodyFlags(QString) override {
        // The caller gets a copy, and the member keeps its content for a further call.
        std::vector<UserBodyFlag> copy = m_flags;
        co_return copy;
    }

private:
    std::int64_t m_score;
    std::vector<UserBodyFlag> m_flags;
};

// Ids and labels count from 1 in list order, because the size is read before the new flag is
// added: {"RED", "GREEN"} gives id 1 "Part 1" and id 2 "Part 2". The status text is passed on
// unchanged, so a case can hold one the page does not know.
std::vector<UserBodyFlag> flagsWithStatuses(const std::vector<const char*>& statuses) {
    std::vector<UserBodyFlag> flags;
    for (const char* status : statuses)
        flags.push_back(UserBodyFlag({.bodySegmentId = static_cast<std::int64_t>(flags.size()) + 1,
                                      .status = status,
                                      .label = "Part " + std::to_string(flags.size() + 1)}));
    return flags;
}

// One score and flag list, with what the page must make of them.
struct ContentCase {
    const char* name;
    std::int64_t score;
    std::vector<const char*> statuses;
    // The share after limiting to a full turn: a score of 130 expects 1.0.
    qreal ringProgress;
    // Whether the list is cut to three rows with a SEE ALL button. Four flags are still listed in
    // full; five are cut.
    bool seeAll;
};

// Cases print as their names in test logs.
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

// Has no sandbox: each case makes its own harness, and the fixed repository stands in for the
// service.
class HealthScoreContent : public ::testing::TestWithParam<ContentCase> {};

} // namespace

TEST_P(HealthScoreContent, ShowsTheScoreRingAndEveryListedFlag) {
    const ContentCase& c = GetParam();
    ModuleHarness h;
    // Must come before the page is pushed, so that its controller finds this repository and not
    // the one that calls the service.
    h.container().overrideWithValue<std::shared_ptr<IHealthScoreRepository>>(
        kelu::health_score::healthScoreRepositoryProvider.cell(),
        std::make_shared<FixedRepository>(c.score, flagsWithStatuses(c.statuses)));
    // The message has no service address or key, as the page's content does not come from a server
    // here.
    ASSERT_TRUE(h.launch(R"({"startingPage":"movement-health-dashboard","userId":"u"})").ok);
    kelu::ModuleScope::ofEngine(h.runtime().engine())
        ->navigator()
        ->push(kelu::HealthScoreRoutes::healthScorePage());
    ASSERT_TRUE(h.waitForText("Body Segments", 10000));
    // The rows come with the content or a frame after it: wait for the last one listed.
    const std::size_t shownRows = c.seeAll ? 3 : c.statuses.size();
    // An empty list has no row to wait for; "bodyFlag_0" would never turn up and the wait would
    // run out.
    if (shownRows > 0) {
        ASSERT_TRUE(kelu::test::processEventsUntil(
            [&] { return h.findObject(QStringLiteral("bodyFlag_%1").arg(shownRows)) != nullptr; },
            10000));
    }
    h.settle();
    EXPECT_TRUE(kelu::test::saveTestShot(h.grab(), "health_score_" + QString::fromLatin1(c.name)));
    // The number is shown as it came, even where the ring stops at a full turn: 130 reads "130".
    EXPECT_TRUE(h.visibleTexts().contains(QString::number(c.score)));
    EXPECT_EQ(h.findObject("healthScoreRing")->property("progress").toReal(), c.ringProgress);
    // The ring animates in real time: wait for it to arrive (a loaded machine is slower).
    EXPECT_TRUE(kelu::test::processEventsUntil(
        [&] {
            return h.findObject("healthScoreRing")->property("shownProgress").toReal() ==
                   c.ringProgress;
        },
        5000));
    // The ring as drawn: filled clockwise from the top over the score's share, the track beyond.
    {
        QQuickItem* ring = h.findObject("healthScoreRing");
        const QImage shot = h.grab();
        // The radius of the stroke's centre line, where a sample is farthest from both edges. A
        // ring 180 across with a stroke of 36 gives (180 - 36) / 2 = 72.
        const qreal middle =
            (std::min(ring->width(), ring->height()) - ring->property("strokeWidth").toReal()) / 2;
        const QPointF centre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
        // Whether the ring is navy at `turn`, a share of a full turn clockwise from the top. The y
        // axis points down, hence the minus before the cosine: 0 gives (0, -1), the top, and 0.25
        // gives (1, 0), the right. The point is scaled by the device pixel ratio because the
        // grabbed image is in physical pixels. Each colour channel may be off by up to 7.
        const auto navyAt = [&](qreal turn) {
            const qreal angle = 2 * std::numbers::pi * turn;
            const QPointF p = (centre + middle * QPointF(std::sin(angle), -std::cos(angle))) *
                              shot.devicePixelRatio();
            const QColor seen = shot.pixelColor(p.toPoint());
            return std::abs(seen.red() - 0x17) < 8 && std::abs(seen.green() - 0x29) < 8 &&
                   std::abs(seen.blue() - 0x57) < 8;
        };
        // Samples the middle of the filled part, far from its ends: at 0.35 that is 0.175. An
        // empty ring has no such part.
        if (c.ringProgress > 0) {
            EXPECT_TRUE(navyAt(c.ringProgress / 2)) << "filled part";
        }
        // Samples the middle of the rest: at 0.35 that is 0.675. A full ring has no track left to
        // see.
        if (c.ringProgress < 1) {
            EXPECT_FALSE(navyAt((1 + c.ringProgress) / 2)) << "track";
        }
    }
    EXPECT_EQ(h.findText("SEE ALL") != nullptr, c.seeAll);
    const std::size_t listed = c.seeAll ? 3 : c.statuses.size();
    for (std::size_t i = 0; i < c.statuses.size(); ++i) {
        QQuickItem* tile = h.findObject(QStringLiteral("bodyFlag_%1").arg(i + 1));
        // Rows beyond the short list must not exist at all, not merely be hidden: with five flags
        // the tiles for i = 3 and 4 are null, and the loop skips their colour.
        EXPECT_EQ(tile != nullptr, i < listed) << i;
        if (!tile)
            continue;
        const QColor square =
            tile->findChild<QQuickItem*>("bodyFlagStatus")->property("color").value<QColor>();
        const QString status = QString::fromLatin1(c.statuses[i]);
        // Statuses match in exact upper case only. "red", "Green" and "BLUE" from the cases all
        // expect black.
        const QRgb expected = status == "RED"      ? 0xFFF05449
                              : status == "GREEN"  ? 0xFF38BFA7
                              : status == "YELLOW" ? 0xFFF1E643
                                                   : 0xFF000000;
        EXPECT_EQ(square.rgba(), expected) << c.statuses[i];
    }
}

// A long list of flags costs what is on screen: all of them listed, only the rows near the
// view are made, and scrolling to the end shows the last one.
TEST(HealthScoreLongList, MakesOnlyTheRowsNearTheScreen) {
    // Far more rows than fit on the screen, so making every one of them would break the bounds
    // below by a wide margin.
    constexpr int kFlags = 300;
    ModuleHarness h;
    h.container().overrideWithValue<std::shared_ptr<IHealthScoreRepository>>(
        kelu::health_score::healthScoreRepositoryProvider.cell(),
        std::make_shared<FixedRepository>(
            50, flagsWithStatuses(std::vector<const char*>(kFlags, "RED"))));
    ASSERT_TRUE(h.launch(R"({"startingPage":"movement-health-dashboard","userId":"u"})").ok);
    kelu::ModuleScope::ofEngine(h.runtime().engine())
        ->navigator()
        ->push(kelu::HealthScoreRoutes::healthScorePage());
    ASSERT_TRUE(h.waitForText("SEE ALL", 10000));
    h.settle();
    ASSERT_TRUE(h.tap("SEE ALL"));
    h.settle();
    QQuickItem* list = h.findObject("healthScoreFlags");
    ASSERT_NE(list, nullptr);
    // The list knows all the flags, whatever number of rows it has made for them.
    EXPECT_EQ(list->property("count").toInt(), kFlags);
    // The rows in the list's content (the delegates' parent item), made and not yet dropped.
    const auto made = [&] {
        // Counted afresh at each call, by object name, as the content item may hold children that
        // are not rows.
        int rows = 0;
        for (const QQuickItem* item :
             list->property("contentItem").value<QQuickItem*>()->childItems())
            rows += item->objectName().startsWith(QLatin1String("bodyFlag_"));
        return rows;
    };
    // More than three shows that the list really opened up from its short form; fewer than 40 that
    // it did not make all 300.
    EXPECT_GT(made(), 3);
    EXPECT_LT(made(), 40);

    // Jumps to the end, so the rows between are not scrolled past one by one.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    EXPECT_TRUE(h.waitForText(QStringLiteral("Part %1").arg(kFlags), 5000));
    // Rows from the start must have been let go, not kept beside those made at the end.
    EXPECT_LT(made(), 40);
}

// The cases sit on the edges: four flags is the longest list seen here without the button and five
// the shortest with it, zero and 130 try both ends of the ring, and some statuses are unknown to
// the page. The names become part of the test names, so they hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthScoreContent,
    ::testing::Values(
        ContentCase{"FullScoreFourFlags", 100, {"RED", "GREEN", "YELLOW", "red"}, 1.0, false},
        ContentCase{"ZeroScoreNoFlags", 0, {}, 0.0, false},
        ContentCase{"FiveFlags", 35, {"GREEN", "Green", "YELLOW", "RED", "RED"}, 0.35, true},
        ContentCase{"ScoreOverTheTop", 130, {"BLUE"}, 1.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Renders the three states to PNG for review by eye (KELU_TEST_SHOTS names the folder; the
// content cases above save theirs there too):
// health_score_page_test --gtest_also_run_disabled_tests --gtest_filter=*Pictures*
TEST_F(HealthScorePageTest, DISABLED_Pictures) {
    // Holds the score back long enough for the screen to settle on the loading state and be
    // grabbed.
    sandbox->setFault(kScorePath, SandboxServer::Fault::delay(1500).limitedTo(1));
    openFromTheDashboard();
    harness->settle();
    EXPECT_TRUE(kelu::test::saveTestShot(harness->grab(), "health_score_loading"));
    ASSERT_TRUE(harness->waitForText("Thoracic Spine", 5000));
    harness->settle();
    EXPECT_TRUE(kelu::test::saveTestShot(harness->grab(), "health_score_content"));
    ASSERT_TRUE(harness->tap("SEE ALL"));
    harness->settle();
    EXPECT_TRUE(kelu::test::saveTestShot(harness->grab(), "health_score_see_all"));
    // Tries an item showing or named "Back" first; when none turns up within the wait, the button
    // is tapped by its object name.
    ASSERT_TRUE(harness->tap("Back") || harness->tapObject("customBackButton"));

    // Set only after leaving the page, since the next opening asks for the flags again.
    sandbox->setFault(kFlagsPath, SandboxServer::Fault::withStatus(500));
    openFromTheDashboard();
    ASSERT_TRUE(harness->waitForText("Something went wrong."));
    harness->settle();
    EXPECT_TRUE(kelu::test::saveTestShot(harness->grab(), "health_score_error"));
}

namespace {

// One call of RingArc::mesh. `reach` is kept apart from `progress` because they differ at the
// limits: a progress of 1.7 reaches 1.0, and a stroke that cannot be drawn reaches 0 whatever the
// progress.
struct ArcCase {
    const char* name;
    QSizeF size;
    qreal strokeWidth;
    qreal progress;
    qreal reach; // the turn the covered part must reach, 0 for nothing drawn
};

void PrintTo(const ArcCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs neither window nor module, since the mesh is worked out from plain numbers.
class RingArcMesh : public ::testing::TestWithParam<ArcCase> {};

} // namespace

// The arc's coverage starts at the top, reaches the requested turn to within a pixel, stays
// inside the stroke's band, and fades out over the fringe.
TEST_P(RingArcMesh, CoversTheRequestedTurnWithinTheStroke) {
    using kelu::health_score::RingArc;
    const ArcCase& c = GetParam();
    // The width of the fading edge, used below as the tolerance at both ends of the arc too.
    const qreal fringe = 1;
    const RingArc::Mesh mesh = RingArc::mesh(c.size, c.strokeWidth, c.progress, fringe);
    // Vertices and indices must both be empty; the checks further down need at least one covered
    // vertex.
    if (c.reach == 0) {
        EXPECT_TRUE(mesh.vertices.empty());
        EXPECT_TRUE(mesh.indices.empty());
        return;
    }
    ASSERT_FALSE(mesh.vertices.empty());
    const QPointF centre(c.size.width() / 2, c.size.height() / 2);
    // The shorter side sets the radius, so in a box of 300 by 180 with a stroke of 24 it is (180 -
    // 24) / 2 = 78.
    const qreal middle = (std::min(c.size.width(), c.size.height()) - c.strokeWidth) / 2;
    const qreal sweep = 2 * std::numbers::pi * c.reach;
    // Both start outside the range of angles, 0 to a full turn, so the first covered vertex
    // replaces them.
    qreal first = 10, last = -10;
    bool faded = false;
    for (const RingArc::Vertex& v : mesh.vertices) {
        const qreal dx = v.x - centre.x(), dy = v.y - centre.y();
        const qreal r = std::hypot(dx, dy);
        // For a box of 180 and a stroke of 36 the centre line is at 72: covered vertices lie
        // between 54 and 90, faded ones may lie between 53 and 91.
        EXPECT_LE(std::abs(r - middle), c.strokeWidth / 2 + fringe) << r;
        faded = faded || v.coverage == 0;
        // Faded vertices may lie past the arc's ends, so they are left out of the first and last
        // angle.
        if (v.coverage == 0)
            continue;
        EXPECT_LE(std::abs(r - middle), c.strokeWidth / 2) << "covered beyond the edge: " << r;
        // With the arguments this way round, the top gives 0, the right a quarter turn and the
        // left minus a quarter, which the next step turns into three quarters.
        qreal angle = std::atan2(dx, -dy); // clockwise from the top
        // The small margin keeps a vertex at the top, a rounding error below 0, from being counted
        // as a full turn.
        if (angle < -1e-6)
            angle += 2 * std::numbers::pi;
        first = std::min(first, angle);
        last = std::max(last, angle);
    }
    EXPECT_TRUE(faded);
    // Angle times radius is a length along the centre line, so the tolerance is in the same unit
    // as the box. A quarter turn at radius 72 must end within 1 of about 113.1.
    EXPECT_NEAR(first * middle, 0, fringe);
    EXPECT_NEAR(last * middle, sweep * middle, fringe);
    // An index past the end would make a triangle read outside the vertices.
    for (quint16 i : mesh.indices)
        ASSERT_LT(i, mesh.vertices.size());
    // Three indices make a triangle, so none may be left over.
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
}

// In the last case (20 - 30) / 2 gives a radius of -5, so there is no ring to draw and the mesh
// must be empty, as it is with no progress or no stroke.
INSTANTIATE_TEST_SUITE_P(Cases, RingArcMesh,
                         ::testing::Values(ArcCase{"Quarter", {180, 180}, 36, 0.25, 0.25},
                                           ArcCase{
                                               "MostOfATurnInAWideBox", {300, 180}, 24, 0.9, 0.9},
                                           ArcCase{"OverTheTopIsOneTurn", {180, 180}, 36, 1.7, 1.0},
                                           ArcCase{"Nothing", {180, 180}, 36, 0, 0},
                                           ArcCase{"NoStroke", {180, 180}, 0, 0.5, 0},
                                           ArcCase{"StrokeWiderThanTheBox", {20, 20}, 30, 0.5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
