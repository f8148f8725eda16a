/*
 * Runs the shared components on screen inside a launched module, using small probe pages from the
 * gallery. The helpers open a probe through the module's navigator, wait for the window to settle
 * and hand back the page's root item. The tests then tap by text or object name and check two
 * sides: what is shown, and what the page, controller or navigator recorded. They cover going back
 * or leaving, dialogs, expansion panels, accordion tiles and content that is made over several
 * frames.
 */
#include "ModuleHarness.h"
#include "TestEventLoop.h"
#include "kelu_components/common_widgets/ExpandedTileListState.h"
#include "kelu_components/common_widgets/KeluExpansionPanelListController.h"
#include "kelu_components/common_widgets/KeluTheme.h"
#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/features/health_score/routes/HealthScoreRoutes.h"
#include "kelu_module/ModuleRuntime.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <ostream>

// Pulls the statically linked QML plugin into the test program, so the engine can find its module.
// The macro declares names at global scope and so stays outside the namespace below.
Q_IMPORT_QML_PLUGIN(Kelu_GalleryPlugin)

using kelu::test::ModuleHarness;

namespace {

kelu::Navigator* navigatorOf(ModuleHarness& h) {
    return kelu::ModuleScope::ofEngine(h.runtime().engine())->navigator();
}

// The file name is also the route name, which is why routeNames() later lists "ProbeDialog".
kelu::PageRoute probe(const QString& file) {
    kelu::PageRoute route;
    route.name = file;
    route.page = QUrl(QStringLiteral("qrc:/qt/qml/Kelu/Gallery/probes/%1.qml").arg(file));
    return route;
}

// Opens a test page over the directory page, or in its place as the only page.
QQuickItem* open(ModuleHarness& h, const QString& file, bool asFirstPage = false) {
    // pushReplacement() puts the probe in the directory's place, leaving nothing below it to go
    // back to.
    if (asFirstPage)
        navigatorOf(h)->pushReplacement(probe(file));
    else
        navigatorOf(h)->push(probe(file));
    // An EXPECT, because the ASSERT macros need a function returning void. The search below still
    // runs after a failure, so callers must check the item for null.
    EXPECT_TRUE(h.settle()) << "the page did not settle";
    // Probe pages name their root after the file with a small first letter: dropping the five
    // letters of "Probe" from "ProbeDialog" gives "probeDialog".
    return h.findObject(QStringLiteral("probe%1").arg(file.mid(5)));
}

// A null entry is written as "null", so that a dialog closed without a result can be told from one
// that gave false or an empty string.
QStringList strings(const QVariant& list) {
    QStringList out;
    for (const QVariant& v : list.toList())
        out << (v.isNull() ? QStringLiteral("null") : v.toString());
    return out;
}

// Asks the module's own engine for its instance, since a QML singleton exists once per engine. The
// version must be one the type is registered for.
kelu::KeluTheme* themeOf(ModuleHarness& h) {
    QQmlEngine* engine = h.runtime().engine();
    return engine->singletonInstance<kelu::KeluTheme*>(
        qmlTypeId("Kelu.Components", 1, 0, "KeluTheme"));
}

// An item without an accessible interface gives an empty string, so a comparison with a real name
// fails instead of crashing.
QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

struct LeaveCase {
    const char* page;
    bool firstPage;
    const char* button;
    bool leaves; // leaves the module (usage report, view closed) instead of going back
};

// Cases print as their names in test logs.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.page << " / " << c.button;
}

class BackAndClose : public ::testing::TestWithParam<LeaveCase> {};

} // namespace

TEST_P(BackAndClose, GoesBackOrLeaves) {
    const LeaveCase& c = GetParam();
    ModuleHarness h;
    ASSERT_TRUE(h.launch("{}").ok);
    open(h, QString::fromLatin1(c.page), c.firstPage);
    ASSERT_TRUE(h.tapObject(QString::fromLatin1(c.button))) << c.button;
    // The usage report is there right after the tap, while the view counts as closed only once the
    // window has settled, so the two are checked in this order.
    if (c.leaves) {
        EXPECT_TRUE(h.takeReport().has_value());
        h.settle();
        EXPECT_FALSE(h.isOpen());
    } else {
        EXPECT_EQ(h.routeNames(), QStringList{"directory"});
        EXPECT_TRUE(h.isOpen());
        EXPECT_FALSE(h.takeReport().has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackAndClose,
    ::testing::Values(LeaveCase{"ProbeButtons", false, "probeBack", false},
                      LeaveCase{"ProbeButtons", true, "probeBack", true},
                      LeaveCase{"ProbeButtons", false, "probeClose", true},
                      LeaveCase{"ProbeButtons", false, "probeCloseSdk", true},
                      LeaveCase{"ProbeError", false, "errorScreenGoBack", false},
                      LeaveCase{"ProbeError", true, "errorScreenGoBack", true}),
    [](const auto& info) {
        // The same page and button occur twice in the table, so the name needs the firstPage part
        // to stay unique, as in "ProbeButtons_probeBack_OnFirstPage". Test names may hold only
        // letters, digits and underscores.
        const LeaveCase& c = info.param;
        return std::string(c.page) + "_" + c.button + (c.firstPage ? "_OnFirstPage" : "_OverAPage");
    });

TEST(BackButton, DecidesWhenBuiltNotWhenTapped) {
    ModuleHarness h;
    open(h, "ProbeButtons", true);
    QQuickItem* back = h.findObject("probeBack");
    ASSERT_NE(back, nullptr);
    // The probe is the only page, so the button was built with nothing to go back to.
    EXPECT_FALSE(back->property("canGoBack").toBool());
    // Now the navigator can pop, but the button on the page below keeps the answer it was built
    // with.
    navigatorOf(h)->push(kelu::HealthScoreRoutes::healthScorePage());
    h.settle();
    EXPECT_TRUE(navigatorOf(h)->canPop());
    EXPECT_FALSE(back->property("canGoBack").toBool());

    // A second copy of the page, built over the others, so its button starts with canGoBack true.
    open(h, "ProbeButtons");
    ASSERT_NE(h.findObject("probeBack"), nullptr);
    EXPECT_TRUE(h.findObject("probeBack")->property("canGoBack").toBool());
}

TEST(Dialog, CloseButtonGivesFalseUnlessTheCallerHandlesClosing) {
    ModuleHarness h;
    QQuickItem* page = open(h, "ProbeDialog");
    ASSERT_NE(page, nullptr);
    // The dialog object is looked up under the page, not on screen, because it has to be found
    // before it is opened and its result read after it has closed.
    auto* plain = page->findChild<QObject*>("plainDialog");
    ASSERT_NE(plain, nullptr);

    ASSERT_TRUE(h.tap("Open plain"));
    ASSERT_TRUE(h.waitForText("Plain title"));
    // Modal and not dismissed by a tap outside the card.
    QTest::mouseClick(&h.window(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 830));
    h.settle();
    EXPECT_TRUE(h.findText("Plain title"));
    h.tap("Open with action");
    EXPECT_FALSE(h.findText("Action title")) << "the page below takes no taps";

    // Without a colour the title is navy and the buttons take the theme's primary colour.
    EXPECT_EQ(h.findObject("alertTitle")->property("color").value<QColor>(), QColor(0xFF172957));
    // Read from the theme instead of written out, so the check holds for whatever primary colour
    // the module runs with.
    const QColor primary = themeOf(h)->primary();
    EXPECT_EQ(h.findObject("alertConfirm")->property("backgroundColor").value<QColor>(), primary);
    EXPECT_EQ(h.findObject("alertCancel")->property("foregroundColor").value<QColor>(), primary);

    ASSERT_TRUE(h.tapObject("keluDialogClose"));
    EXPECT_FALSE(h.findText("Plain title"));
    // The close button gives false both to the dialog's own result and to the page's list of
    // results.
    EXPECT_EQ(plain->property("result"), QVariant(false));
    EXPECT_EQ(strings(page->property("results")), QStringList{"false"});

    ASSERT_TRUE(h.tap("Open with action"));
    ASSERT_TRUE(h.waitForText("Action title"));
    EXPECT_EQ(h.findObject("alertTitle")->property("color").value<QColor>(), QColor(0xFF3E66B9));
    EXPECT_EQ(h.findObject("alertConfirm")->property("backgroundColor").value<QColor>(),
              QColor(0xFFF58E65));
    EXPECT_EQ(h.findObject("alertCancel")->property("foregroundColor").value<QColor>(),
              QColor(0xFFF58E65));
    // This dialog's caller handles closing, so the tap adds to closeActions and gives no result.
    // The confirm button below is what closes it.
    ASSERT_TRUE(h.tapObject("keluDialogClose"));
    EXPECT_EQ(page->property("closeActions").toInt(), 1);
    EXPECT_TRUE(h.findText("Action title")) << "the caller closes it";
    ASSERT_TRUE(h.tap("Action confirm"));
    EXPECT_FALSE(h.findText("Action title"));

    ASSERT_TRUE(h.tap("Open plain"));
    ASSERT_TRUE(h.tap("Plain cancel"));
    // One entry per closed dialog, in order: the plain one by its close button, the action one by
    // confirm, and the plain one again by cancel, which gives null and not false.
    EXPECT_EQ(strings(page->property("results")), (QStringList{"false", "confirmed", "null"}));
    // Opening and closing dialogs leaves the route stack alone, so no dialog appears among the
    // names.
    EXPECT_EQ(h.routeNames(), (QStringList{"directory", "ProbeDialog"}));
}

TEST(Dialog, APageOverAnOpenDialogHidesItAndTakesTheTaps) {
    ModuleHarness h;
    open(h, "ProbeDialog");
    ASSERT_TRUE(h.tap("Open plain"));
    ASSERT_TRUE(h.waitForText("Plain title"));
    open(h, "ProbeButtons");
    // Hidden once the push has ended, however long that takes on a busy machine.
    EXPECT_TRUE(
        kelu::test::processEventsUntil([&] { return h.findText("Plain title") == nullptr; }, 3000));
    // Going back takes away the covering page alone. The dialog belongs to the page below and
    // shows again with it.
    ASSERT_TRUE(h.tapObject("probeBack"));
    EXPECT_EQ(h.routeNames(), (QStringList{"directory", "ProbeDialog"}));
    EXPECT_TRUE(h.waitForText("Plain title")) << "still open on its own page";
}

TEST(PanelList, RadioOnScreenAndAnUntappableHeader) {
    // Switched on before the page is built, because the test reads the name of the panel's mark
    // through accessibility further down.
    QAccessible::setActive(true);
    ModuleHarness h;
    QQuickItem* page = open(h, "ProbePanels");
    ASSERT_NE(page, nullptr);
    // Reads the property afresh on each call, since the page adds to the list as panels open and
    // close.
    auto calls = [&] { return page->property("calls").toStringList(); };

    ASSERT_TRUE(h.tap("Panel A"));
    EXPECT_EQ(calls(), QStringList{"0:true"});
    EXPECT_TRUE(h.waitForText("Panel A body"));

    ASSERT_TRUE(h.tap("Panel B"));
    // Opening B closes A first, so "0:false" comes before "1:true". The numbers are panel indexes
    // counted from 0.
    EXPECT_EQ(calls(), (QStringList{"0:true", "0:false", "1:true"}));
    EXPECT_TRUE(h.waitForTextGone("Panel A body"));
    EXPECT_TRUE(h.waitForText("Panel B body"));

    ASSERT_TRUE(h.tap("Panel B"));
    ASSERT_TRUE(h.tap("Panel C"));
    // The second tap on B closes it and adds "1:false". The tap on C adds nothing, as its header
    // does not react.
    EXPECT_EQ(calls(), (QStringList{"0:true", "0:false", "1:true", "1:false"}));
    EXPECT_TRUE(h.waitForTextGone("Panel B body"));
    EXPECT_FALSE(h.findText("Panel C body")) << "an untappable header does not open";

    // The untappable panel's mark names the action it stands for.
    QQuickItem* list = h.findObject("probePanelList");
    ASSERT_NE(list, nullptr);
    const QVariantList panels = list->property("panels").toList();
    ASSERT_EQ(panels.size(), 3);
    auto* panelC = panels.at(2).value<QQuickItem*>();
    ASSERT_NE(panelC, nullptr);
    auto* icon = panelC->findChild<QQuickItem*>("panelExpandIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(accessibleName(icon), "Expand");
    // Presses panel C, index 2, through the controller, past the header that refuses taps. The
    // panel can still open this way, and its mark must then offer the opposite action.
    list->property("controller").value<kelu::KeluExpansionPanelListController*>()->press(2);
    h.settle();
    EXPECT_EQ(accessibleName(icon), "Collapse");
    EXPECT_TRUE(h.waitForText("Panel C body"));
}

TEST(TileList, AccordionOnScreenWithADisabledTile) {
    ModuleHarness h;
    QQuickItem* page = open(h, "ProbeTiles");
    ASSERT_NE(page, nullptr);
    QQuickItem* list = h.findObject("probeTileList");
    ASSERT_NE(list, nullptr);
    auto* state = list->property("state").value<kelu::ExpandedTileListState*>();
    ASSERT_NE(state, nullptr);

    ASSERT_TRUE(h.tap("Tile 1"));
    // Tile 1 on screen is index 0 in the state.
    EXPECT_EQ(state->openedIndexes(), QList<int>{0});
    EXPECT_TRUE(h.waitForText("Tile 1 content"));

    ASSERT_TRUE(h.tap("Tile 3"));
    // Accordion behaviour: opening index 2 has closed index 0, so one index is left in the list
    // and not two.
    EXPECT_EQ(state->openedIndexes(), QList<int>{2});
    EXPECT_FALSE(state->controllerAt(0)->isExpanded());
    EXPECT_TRUE(h.waitForTextGone("Tile 1 content"));
    EXPECT_TRUE(h.waitForText("Tile 3 content"));

    // The disabled tile's header does not react.
    QQuickItem* second = nullptr;
    // Called by name because the list's class is not known to this test. If the call fails,
    // `second` stays null and the assertion below ends the test.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, second),
                              Q_ARG(int, 1));
    ASSERT_NE(second, nullptr);
    // Aims at the middle of the tile's width, 20 below its top edge, to hit the header. The point
    // is turned into scene coordinates because the mouse click is given in those of the window.
    const QPointF header = second->mapToScene(QPointF(second->width() / 2, 20));
    QTest::mouseClick(&h.window(), Qt::LeftButton, Qt::NoModifier, header.toPoint());
    h.settle();
    EXPECT_EQ(state->openedIndexes(), QList<int>{2});
    EXPECT_FALSE(state->controllerAt(1)->isExpanded());
    // The taps on tiles 1 and 3 were counted and the click on the disabled tile was not.
    EXPECT_EQ(page->property("taps").toInt(), 2);

    // Tapping the open tile again closes it, so the accordion may have no tile open at all.
    ASSERT_TRUE(h.tap("Tile 3"));
    EXPECT_TRUE(state->openedIndexes().isEmpty());
    EXPECT_TRUE(h.waitForTextGone("Tile 3 content"));
}

// A body's content is made a little in each frame behind its placeholder: the placeholder
// stays until the content is complete and then gives way; a failure replaces either. So in
// every host window: a QQuickView's own engine holds that window's incubation controller.
class StatusContent : public ::testing::TestWithParam<ModuleHarness::HostWindow> {};

TEST_P(StatusContent, KeepsThePlaceholderUntilTheContentIsMade) {
    ModuleHarness h(GetParam());
    QQuickItem* page = open(h, "ProbeStatusContent");
    ASSERT_NE(page, nullptr);
    QQuickItem* body = h.findObject("probeStatusBody");
    ASSERT_NE(body, nullptr);
    EXPECT_NE(h.findObject("probePlaceholder"), nullptr);

    // No events are processed between this and the two checks that follow, so they see the state
    // right after the data arrived.
    body->setProperty("ready", true);
    // Not made at once, in the event that brought the data.
    EXPECT_EQ(h.findObject("probeContent"), nullptr);
    EXPECT_NE(h.findObject("probePlaceholder"), nullptr);
    // The content is in the tree while it is being made (the placeholder still over it), so
    // the wait is for the placeholder to go; by then the content is whole: every row and the
    // repeater that made them.
    ASSERT_TRUE(kelu::test::processEventsUntil(
        [&] { return h.findObject("probePlaceholder") == nullptr; }, 5000));
    ASSERT_NE(h.findObject("probeContent"), nullptr);
    // 400 rows and the one repeater.
    EXPECT_EQ(h.findObject("probeContent")->childItems().size(), 401);
    // The page handed itself to the content as its typed `model`.
    EXPECT_EQ(h.findObject("probeContent")->property("madeFor").toString(), "probeStatusContent");

    // Unlike the content, the failure view is there at once, with no events processed in between,
    // and the finished content is already gone.
    body->setProperty("failed", true);
    EXPECT_EQ(h.findObject("probeContent"), nullptr);
    EXPECT_NE(h.findObject("probeFailure"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(HostWindows, StatusContent,
                         ::testing::Values(ModuleHarness::HostWindow::Plain,
                                           ModuleHarness::HostWindow::View),
                         [](const auto& info) {
                             // Names the cases after the Qt window classes, so a failure says
                             // which kind of host it came from.
                             return info.param == ModuleHarness::HostWindow::View
                                        ? std::string("QQuickView")
                                        : std::string("QQuickWindow");
                         });
