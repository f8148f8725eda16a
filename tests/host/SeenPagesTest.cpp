/*
 * Runs the module in a ModuleHarness and checks that looking up texts, waiting for them and going
 * back all follow what is on top. Tests push pages straight through the navigator, wait with the
 * harness, and then compare visible texts, route names or the state of the stack view. The last
 * table checks that controls without text can be found by their accessible names.
 */
#include "ModuleHarness.h"
#include "QtPrinters.h"
#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/features/directory/routes/DirectoryRoutes.h"
#include "kelu_module/ModuleRuntime.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using kelu::test::ModuleHarness;

namespace {
kelu::Navigator* navigatorOf(ModuleHarness& h) {
    return kelu::ModuleScope::ofEngine(h.runtime().engine())->navigator();
}

// Searches depth first and returns the first stack view, or null if there is none. It goes by
// class name because Qt keeps that C++ class private. The item passed in must not be null.
QQuickItem* stackIn(QQuickItem* item) {
    if (item->inherits("QQuickStackView"))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = stackIn(child))
            return found;
    return nullptr;
}

QQuickItem* stackOf(ModuleHarness& h) {
    return stackIn(h.runtime().rootItem());
}

// An item counts as inside itself. A null item gives false, so a failed lookup fails the
// expectation instead of crashing.
bool isInside(const QQuickItem* item, const QQuickItem* ancestor) {
    for (const QQuickItem* it = item; it; it = it->parentItem())
        if (it == ancestor)
            return true;
    return false;
}

// The directory is a string literal supplied as a macro, joined with the slash at compile time.
QUrl testPage(const char* file) {
    return QUrl::fromLocalFile(QStringLiteral(KELU_HOST_TEST_PAGES "/") +
                               QString::fromLatin1(file));
}
} // namespace

// A text that the page below shows too is seen only once the pushed page is in place.
TEST(SeenPages, WaitingForATextEndsOnlyWhenThePushedPageHasArrived) {
    ModuleHarness h;
    ASSERT_TRUE(h.waitForText("Test your moves"));
    // Pushes a second directory page over the first, so the awaited text is on both and a wait
    // that ignored the transition could end at once.
    navigatorOf(h)->push(kelu::DirectoryRoutes::directoryPage());
    ASSERT_TRUE(h.waitForText("Test your moves"));
    QQuickItem* stack = stackOf(h);
    ASSERT_NE(stack, nullptr);
    EXPECT_FALSE(stack->property("busy").toBool());
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    auto* top = stack->property("currentItem").value<QQuickItem*>();
    ASSERT_NE(top, nullptr);
    // A page that is still sliding in would be off to one side.
    EXPECT_EQ(top->x(), 0);
    EXPECT_TRUE(isInside(h.findText("Test your moves"), top));
    EXPECT_EQ(h.visibleTexts().count("Test your moves"), 1);
}

// Each back() undoes one layer and returns true; on the first page it returns false and leaves
// both the routes and the module as they were.
TEST(SeenPages, BackClosesTheDialogOnTopThenPopsAPageAndStopsAtTheFirst) {
    ModuleHarness h;
    navigatorOf(h)->push([] {
        kelu::PageRoute route;
        route.name = QStringLiteral("ProbeDialog");
        route.page = QUrl(QStringLiteral("qrc:/qt/qml/Kelu/Gallery/probes/ProbeDialog.qml"));
        return route;
    }());
    ASSERT_TRUE(h.tap("Open plain"));
    ASSERT_TRUE(h.waitForText("Plain title"));
    EXPECT_FALSE(h.findText("Open plain")) << "the page under a modal dialog is not seen";

    EXPECT_TRUE(h.back());
    EXPECT_TRUE(h.waitForTextGone("Plain title"));
    // The dialog added no route, so closing it leaves both pages on the stack.
    EXPECT_EQ(h.routeNames(), (QStringList{"directory", "ProbeDialog"}));
    EXPECT_TRUE(h.waitForText("Open plain"));

    EXPECT_TRUE(h.back());
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
    EXPECT_FALSE(h.back());
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
    EXPECT_TRUE(h.isOpen());
}

// The flag is handed to the page: the Pause row needs it true, and the Play row false.
struct NameCase {
    const char* name;
    bool playing;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class IconControl : public ::testing::TestWithParam<NameCase> {};

// A screen reader (and a flow's tap) finds each icon-only control by what it does.
TEST_P(IconControl, IsFoundByItsAccessibleName) {
    const NameCase& c = GetParam();
    ModuleHarness h;
    navigatorOf(h)->pushPage(testPage("ControlNames.qml"), {{"playing", c.playing}});
    ASSERT_TRUE(h.waitForText(QString::fromLatin1(c.name)))
        << h.visibleTexts().join(u", ").toStdString();
    // The lookup must return the control itself and not an icon inside it, since the name is read
    // from the item found.
    QQuickItem* control = h.findText(QString::fromLatin1(c.name));
    EXPECT_EQ(control->property("accessibleName").toString(), QString::fromLatin1(c.name));
}

INSTANTIATE_TEST_SUITE_P(Controls, IconControl,
                         ::testing::Values(NameCase{"Back", false}, NameCase{"Close", false},
                                           NameCase{"Previous", false}, NameCase{"Play", false},
                                           NameCase{"Pause", true}, NameCase{"Next", false}),
                         [](const auto& info) { return std::string(info.param.name); });
