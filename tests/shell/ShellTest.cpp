/*
 * Drives the whole module through launch messages, navigation, leaving and reopening, and checks
 * what the user and the host get. Launch messages are JSON texts built by launchFor, and their
 * effect is read from the route names and from the arguments of the first route. The rule behind
 * many of the tests is that an open module keeps its pages while the start page stays the same,
 * and that the first valid message after leaving builds them again. The background test draws real
 * frames, and the last tests run from a report to the closed view.
 */
#include "ModuleHarness.h"
#include "TestEventLoop.h"
#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/features/assessment/routes/AssessmentRoutes.h"
#include "kelu_components/features/assessment_series/routes/AssessmentSeriesRoutes.h"
#include "kelu_components/features/assessments/routes/AssessmentsRoutes.h"
#include "kelu_components/features/health_score/routes/HealthScoreRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/services/ExitSdk.h"
#include "kelu_module/ModuleRuntime.h"
#include "kelu_module/ShellViewModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using kelu::test::ModuleHarness;

namespace {
// The extra text is put in as it is, so it must be empty or begin with a comma: "relief" with
// ,"reliefId":3 gives {"startingPage":"relief","reliefId":3}. Passing both to one arg() call
// replaces them in a single pass, so a percent sign in the page is not taken for a placeholder.
QString launchFor(const QString& page, const QString& extra = {}) {
    return QStringLiteral("{\"startingPage\":\"%1\"%2}").arg(page, extra);
}

// A changed start page or a reopening can replace the navigator, so tests ask for it again after
// such a step instead of keeping the pointer.
kelu::Navigator* navigatorOf(ModuleHarness& h) {
    return kelu::ModuleScope::ofEngine(h.runtime().engine())->navigator();
}
} // namespace

TEST(Shell, FirstFrameIsTheDirectoryWithThePlatformSetUp) {
    // No launch message is sent here, so this is the state that opening alone produces.
    ModuleHarness h;
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
    EXPECT_TRUE(h.runtime().platform().isPortraitLocked());
    EXPECT_TRUE(h.runtime().platform().isStatusBarTransparent());
}

struct StartCase {
    const char* startingPage;
    // A JSON fragment for launchFor, starting with its comma, or empty when the page is launched
    // without an identifier.
    const char* extra;
    const char* route;
};

// Cases print as their names in test logs.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.startingPage << c.extra;
}

class StartPage : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartPage, ChoosesTheFirstPageExactly) {
    const StartCase& c = GetParam();
    ModuleHarness h;
    // The launch is accepted in every row, even where an identifier is missing: that case is shown
    // to the user as a page and is not an error reply to the host.
    ASSERT_TRUE(h.launch(launchFor(c.startingPage, c.extra)).ok);
    EXPECT_EQ(h.routeNames(), QStringList{QString::fromLatin1(c.route)});
}

// The rows have three outcomes. A known start page opens its own route, a page whose identifier is
// missing opens "empty-keys", and any other text opens the directory. The last group includes
// "health-score" and "assessment-series", which are routes but not start pages, and "Assessments"
// with the wrong capital.
INSTANTIATE_TEST_SUITE_P(
    Table, StartPage,
    ::testing::Values(
        StartCase{"assessments", "", "assessments"},
        StartCase{"assessment", ",\"assessmentId\":7", "assessment"},
        StartCase{"assessment", "", "empty-keys"}, StartCase{"prescriptions", "", "prescriptions"},
        StartCase{"workout", "", "workout"}, StartCase{"minis", "", "minis"},
        StartCase{"movement-health-dashboard", "", "movement-health-dashboard"},
        StartCase{"relief", ",\"reliefId\":3", "relief"}, StartCase{"relief", "", "empty-keys"},
        StartCase{"Assessments", "", "directory"}, StartCase{"health-score", "", "directory"},
        StartCase{"assessment-series", "", "directory"}));

struct WideIdCase {
    const char* startingPage;
    const char* key;
    qint64 id;
};

void PrintTo(const WideIdCase& c, std::ostream* os) {
    *os << c.startingPage << ' ' << c.key << '=' << c.id;
}

class StartPageIdentifier : public ::testing::TestWithParam<WideIdCase> {};

// Identifiers are 64-bit from the launch message to the page's arguments.
TEST_P(StartPageIdentifier, ReachesThePageUncut) {
    const WideIdCase& c = GetParam();
    ModuleHarness h;
    ASSERT_TRUE(
        h.launch(launchFor(c.startingPage,
                           QStringLiteral(",\"%1\":%2").arg(QString::fromLatin1(c.key)).arg(c.id)))
            .ok);
    // Fatal, since the first route is read below and its arguments mean something only on the
    // expected page.
    ASSERT_EQ(h.routeNames(), QStringList{QString::fromLatin1(c.startingPage)});
    const QVariant argument = navigatorOf(h)->routes().front().arguments.value(c.key);
    EXPECT_EQ(argument.toLongLong(), c.id);
}

// The first id, 2147483653, turns negative in a signed 32-bit integer. The other two would be cut
// to 1 and 3, which look like ordinary ids, so the comparison has to be made on the full value.
INSTANTIATE_TEST_SUITE_P(
    AboveThirtyTwoBits, StartPageIdentifier,
    ::testing::Values(WideIdCase{"assessment", "assessmentId", (qint64(1) << 31) + 5},
                      WideIdCase{"assessment", "assessmentId", (qint64(1) << 32) + 1},
                      WideIdCase{"relief", "reliefId", (qint64(1) << 40) + 3}),
    [](const auto& info) {
        // The first two rows share their key, so the index is added to keep the names unique:
        // assessmentId_0, assessmentId_1, reliefId_2.
        return std::string(info.param.key) + "_" + std::to_string(info.index);
    });

// The question page and its model keep the whole identifier (QML's int would cut it).
TEST(Shell, TheAssessmentPageGetsAnIdentifierAboveThirtyTwoBits) {
    // The value is 4294967397, which would arrive as 101 if any step on the way cut it.
    const qint64 id = (qint64(1) << 32) + 101;
    ModuleHarness h;
    ASSERT_TRUE(
        h.launch(launchFor("assessment", QStringLiteral(",\"assessmentId\":%1").arg(id))).ok);
    QQuickItem* page = h.findObject("assessmentPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->property("assessmentId").toLongLong(), id);
    // The model is reached through the page's own property, so the second check covers the
    // handover from the page to its model.
    auto* model = page->property("loader").value<QObject*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->property("assessmentId").toLongLong(), id);
}

TEST(Shell, EmptyKeysPageShowsItsText) {
    ModuleHarness h;
    // Relief without its identifier leads to the empty-keys page, and the reply is still ok.
    ASSERT_TRUE(h.launch(launchFor("relief")).ok);
    EXPECT_TRUE(h.waitForText("apiKey & userId params are required"));
}

TEST(Shell, NavigatorIsRecreatedOnlyWhenTheStartPageChanges) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(launchFor("assessment", ",\"assessmentId\":1")).ok);
    kelu::Navigator* first = navigatorOf(h);
    // A second route is pushed so that a rebuild could not go unnoticed: it would leave a single
    // route in the stack.
    first->push(kelu::AssessmentSeriesRoutes::assessmentSeriesPage(4));
    h.settle();
    ASSERT_TRUE(h.launch(launchFor("assessment", ",\"assessmentId\":2")).ok);
    EXPECT_EQ(navigatorOf(h), first);
    EXPECT_EQ(h.routeNames(), (QStringList{"assessment", "assessment-series"}));
    // The id of the second message is not applied to the page that is already open; it still shows
    // assessment 1.
    EXPECT_EQ(first->routes().front().arguments.value("assessmentId").toInt(), 1);

    // Another start page drops the pushed routes together with the old first one. The pointer held
    // in first is not used after this.
    ASSERT_TRUE(h.launch(launchFor("minis")).ok);
    EXPECT_EQ(h.routeNames(), QStringList{"minis"});
}

TEST(Shell, ABurstOfLaunchMessagesIsAnsweredInOrderAndBuildsThePagesOnceForTheLast) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(launchFor("minis")).ok);
    auto* shell = h.runtime().rootItem()->property("shell").value<kelu::ShellViewModel*>();
    ASSERT_NE(shell, nullptr);
    // A new navigator means a new set of pages, so its change signal serves as the count of
    // rebuilds.
    int rebuilds = 0;
    const auto counter = QObject::connect(shell, &kelu::ShellViewModel::navigatorChanged,
                                          [&rebuilds] { ++rebuilds; });

    QStringList burst;
    // The messages switch between naming no start page and naming minis, and the theme colour
    // changes with them, so each one differs from the one before. One more, for the prescriptions,
    // makes 201.
    for (int i = 0; i < 200; ++i)
        burst << (i % 2 == 0
                      ? R"({"theme":{"colors":{"kelu_navy":"#111111"}}})"
                      : R"({"startingPage":"minis","theme":{"colors":{"kelu_navy":"#222222"}}})");
    burst << R"({"startingPage":"prescriptions"})";
    const auto replies = h.launchAll(burst);
    // The count ends with the burst, so what happens while the replies are checked does not add to
    // it.
    QObject::disconnect(counter);

    // Fatal, because the loop reads every reply by its index.
    ASSERT_EQ(replies.size(), size_t(burst.size()));
    for (size_t i = 0; i < replies.size(); ++i) {
        EXPECT_EQ(replies[i].first, qsizetype(i)) << "replies in order";
        EXPECT_TRUE(replies[i].second.ok) << i;
    }
    EXPECT_EQ(h.routeNames(), QStringList{"prescriptions"});
    // The exact number depends on how many frames pass during the burst, so it is only bounded:
    // far below 201, yet at least one, because the start page did change.
    EXPECT_LT(rebuilds, 10) << "pages are built per frame, not per message";
    EXPECT_GE(rebuilds, 1);
}

TEST(Shell, NavigatorOperations) {
    ModuleHarness h;
    kelu::Navigator* nav = navigatorOf(h);
    // The first route is never popped: with the directory alone on the stack, pop() returns false
    // and changes nothing.
    EXPECT_FALSE(nav->canPop());
    EXPECT_FALSE(nav->pop());
    nav->push(kelu::AssessmentsRoutes::assessmentsPage());
    nav->push(kelu::AssessmentRoutes::assessmentPage(3));
    // Takes the place of assessment 3, so the stack below holds "assessment" once and not twice.
    nav->pushReplacement(kelu::AssessmentRoutes::assessmentPage(4));
    nav->push(kelu::HealthScoreRoutes::healthScorePage());
    h.settle();
    EXPECT_EQ(h.routeNames(),
              (QStringList{"directory", "assessments", "assessment", "health-score"}));
    // Stops at the named route and keeps it, taking away the two above it.
    nav->popUntil("assessments");
    h.settle();
    EXPECT_EQ(h.routeNames(), (QStringList{"directory", "assessments"}));
    EXPECT_TRUE(kelu::test::processEventsUntil([&] { return h.findObject("assessmentsPage"); }));
    EXPECT_TRUE(nav->pop());
    // No route has this name, so the search runs down to the last route and leaves that one in
    // place; the stack does not become empty.
    nav->popUntil("nowhere");
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
}

namespace {
// Whether any sampled pixel shows the host window's colour (magenta).
bool showsTheHostWindow(const QImage& shot) {
    // Without an alpha channel each pixel reads as fully opaque, which is also what qRgb builds,
    // so the two can be compared as plain numbers.
    const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 5)
        for (int x = 0; x < rgb.width(); x += 5)
            if (rgb.pixel(x, y) == qRgb(255, 0, 255))
                return true;
    return false;
}

QUrl writePage(const QTemporaryDir& dir, const char* name, const char* qml) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    // Not a fatal check, because those need a function that returns void. The file is closed and
    // its content written out when the function returns, before a page is loaded from it.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(qml);
    return QUrl::fromLocalFile(file.fileName());
}
} // namespace

// The shell's background is not drawn under a page that covers the window with opaque colour,
// and shows under one that does not; while pages slide in or out nothing shows the host
// window's colour (magenta here) through them.
TEST(Shell, TheBackgroundIsLeftOutOnlyUnderAPageThatCoversTheWindowOpaquely) {
    ModuleHarness h;
    h.window().setColor(Qt::magenta);
    // Has to outlive the pages loaded from it, as the directory is deleted with this object.
    QTemporaryDir dir;
    const QUrl opaque = writePage(dir, "OpaquePage.qml", R"(
import QtQuick
import Kelu.Components
KeluScaffold { objectName: "opaquePage"; backgroundColor: "#336699"; heightTop: 170 }
)");
    const QUrl clear = writePage(dir, "ClearPage.qml", R"(
import QtQuick
import Kelu.Components
KeluScaffold { objectName: "clearPage"; backgroundColor: "transparent"; heightTop: 170 }
)");
    QQuickItem* background = h.findObject(QStringLiteral("shellBackground"));
    ASSERT_TRUE(background);
    QObject* stack = nullptr;
    // The stack view has no object name to search for, so it is picked from the background's
    // siblings by its class name, which needs no private Qt header.
    for (QQuickItem* item : background->parentItem()->childItems())
        if (item->inherits("QQuickStackView"))
            stack = item;
    ASSERT_TRUE(stack);
    const auto busy = [&] { return stack->property("busy").toBool(); };
    kelu::Navigator* nav = navigatorOf(h);
    // Grabs frames until the transition the navigator started ends; each must hide the host
    // window, and while pages move the background must be drawn.
    const auto watchTransition = [&](const char* what) {
        int moving = 0;
        // The transition may not have begun when the navigator returns. Without this wait the loop
        // below could end at once and check no frame at all.
        ASSERT_TRUE(kelu::test::processEventsUntil([&] { return busy(); }, 3000)) << what;
        QElapsedTimer timer;
        timer.start();
        // The time limit keeps a transition that never ends from hanging the test; the check after
        // the loop then reports it as still busy.
        while (busy() && timer.elapsed() < 5000) {
            EXPECT_TRUE(background->isVisible()) << what;
            // A fatal check in a lambda leaves only the lambda, so the test itself goes on with
            // the next navigation.
            ASSERT_FALSE(showsTheHostWindow(h.grab())) << what << ", frame " << moving;
            ++moving;
            // Lets the animation move on for up to 20 ms between two grabs; without it each grab
            // would show the same moment.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_FALSE(busy()) << what;
        EXPECT_GT(moving, 0) << what;
        ASSERT_TRUE(h.settle()) << what;
        ASSERT_FALSE(showsTheHostWindow(h.grab())) << what << ", settled";
    };
    const QRgb page = qRgb(0x33, 0x66, 0x99);
    // Read from the item and not written out, so the test does not depend on the theme's colour.
    const QRgb shell = background->property("color").value<QColor>().rgb();

    nav->pushPage(opaque);
    watchTransition("push the opaque page");
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(h.grab().pixel(195, 100), page);

    nav->pushPage(clear);
    watchTransition("push the clear page");
    EXPECT_TRUE(background->isVisible());
    // The opaque page is still in the stack under the clear one, yet the shell's colour is seen
    // here and not #336699: a covered page is not drawn.
    EXPECT_EQ(h.grab().pixel(195, 100), shell);

    // Popping has to switch the background off again, so it must follow the page on top and not
    // just the last push.
    ASSERT_TRUE(nav->pop());
    watchTransition("back to the opaque page");
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(h.grab().pixel(195, 100), page);
}

TEST(Shell, LeavingReportsTheCountersAndClosesTheViewButKeepsThem) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch("{}").ok);
    auto& usage = h.container().notifier(kelu::usageDataManagerProvider.notifier());
    // The counters are raised directly, without going through any page, so the report can be
    // foreseen: two started, one completed and zero for the rest.
    usage.incrementAssessmentsStarted();
    usage.incrementAssessmentsStarted();
    usage.incrementWorkoutsCompleted();

    kelu::ModuleScope::ofEngine(h.runtime().engine())->exitSdk();
    // Compared as text, so the order of the keys counts, and counters that are zero have to be
    // written too.
    const QString expected =
        "{\"assessmentsStarted\":2,\"assessmentsSubmitted\":0,\"exercisesViewed\":0,"
        "\"workoutsStarted\":0,\"workoutsCompleted\":1}";
    EXPECT_EQ(h.takeReport(), expected);
    h.settle();
    EXPECT_FALSE(h.isOpen());

    // Shown again without a launch message: leaving reports the same counts.
    h.runtime().open(&h.window());
    h.settle();
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
    // Leaves through the free function this time, where the first exit went through the scope;
    // both must give the same report.
    kelu::exitSDK(h.container());
    EXPECT_EQ(h.takeReport(), expected);
}

struct Relaunch {
    const char* startingPage;
    const char* idKey;
    // The key of the identifier among the route's arguments, while idKey is its key in the launch
    // message. They are separate fields although they are equal in the present rows.
    const char* argument;
    bool launchBeforeOpening;
};

void PrintTo(const Relaunch& c, std::ostream* os) {
    *os << c.startingPage << (c.launchBeforeOpening ? " launched before opening" : " opened first");
}

class RelaunchAfterLeaving : public ::testing::TestWithParam<Relaunch> {};

// While the module is open an unchanged start page keeps the pages; once the user has left,
// the next launch message builds them anew for its own identifiers.
TEST_P(RelaunchAfterLeaving, OpensWhatTheNewMessageNames) {
    const Relaunch c = GetParam();
    const auto launch = [&](int id) {
        return launchFor(c.startingPage, QStringLiteral(",\"%1\":%2").arg(c.idKey).arg(id));
    };
    // Reads the first route, which is the one built from the start page, and asks for the
    // navigator each time because a relaunch may have replaced it.
    const auto shownId = [](ModuleHarness& h, const char* argument) {
        return navigatorOf(h)->routes().front().arguments.value(argument).toLongLong();
    };
    ModuleHarness h;
    ASSERT_TRUE(h.launch(launch(11)).ok);
    h.settle();
    ASSERT_EQ(shownId(h, c.argument), 11);
    ASSERT_TRUE(h.launch(launch(12)).ok);
    h.settle();
    EXPECT_EQ(shownId(h, c.argument), 11) << "open: the pages stay";

    kelu::ModuleScope::ofEngine(h.runtime().engine())->exitSdk();
    // The report shows that the exit took place, which the rest of the test builds on.
    ASSERT_TRUE(h.takeReport());
    h.settle();
    ASSERT_FALSE(h.isOpen());
    // The message may arrive while the module is closed or after it was opened again. In the
    // second order the settle lets the reopened pages appear first, and the message must still
    // replace them.
    if (c.launchBeforeOpening) {
        ASSERT_TRUE(h.launch(launch(13)).ok);
        h.runtime().open(&h.window());
    } else {
        h.runtime().open(&h.window());
        h.settle();
        ASSERT_TRUE(h.launch(launch(13)).ok);
    }
    h.settle();
    EXPECT_EQ(shownId(h, c.argument), 13);
    // The new page stands alone: the rebuild replaces the old stack and does not push on top of
    // it.
    EXPECT_EQ(h.routeNames().size(), 1);

    // Open again: the rule of an open module holds once more.
    ASSERT_TRUE(h.launch(launch(14)).ok);
    h.settle();
    EXPECT_EQ(shownId(h, c.argument), 13);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RelaunchAfterLeaving,
    ::testing::Values(Relaunch{"assessment", "assessmentId", "assessmentId", false},
                      Relaunch{"assessment", "assessmentId", "assessmentId", true},
                      Relaunch{"relief", "reliefId", "reliefId", false},
                      Relaunch{"relief", "reliefId", "reliefId", true}));

TEST(Shell, AMalformedMessageAfterLeavingRebuildsNothing) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(launchFor("minis")).ok);
    kelu::Navigator* nav = navigatorOf(h);
    kelu::ModuleScope::ofEngine(h.runtime().engine())->exitSdk();
    h.settle();
    h.runtime().open(&h.window());
    h.settle();
    // Read after reopening, so the comparison below starts from the navigator in use just before
    // the malformed message.
    nav = navigatorOf(h);
    // A number is not a valid start page, so the message is refused. A valid one would rebuild the
    // pages at this point, as the user has left before; a refused one must not.
    EXPECT_FALSE(h.launch(R"({"startingPage":3})").ok);
    h.settle();
    EXPECT_EQ(navigatorOf(h), nav);
}

TEST(Shell, ReportIsSentEvenWhenTheHostDoesNotListen) {
    kelu::InProcessMessenger messenger;
    QQuickWindow window;
    // Declared last so that it is destroyed first, while the messenger and the window it was given
    // still exist.
    kelu::ModuleRuntime runtime(messenger.moduleEnd(), {"x.test_kelu_module/result", {}, nullptr});
    runtime.open(&window);
    kelu::exitSDK(runtime.context()->container());
    // Closing takes some turns of the event loop. The result of the wait is not used, because the
    // check that follows reports a view that stayed open.
    kelu::test::processEventsUntil([&] { return !runtime.isOpen(); }, 2000);
    EXPECT_FALSE(runtime.isOpen());
}
