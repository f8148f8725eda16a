/*
 * Runs ItemFinder against small QML scenes in a shown window: which texts count as seen, and how
 * its drags and flings reach the items. A Scene builds the window, hangs the QML in it and lets
 * events run before the test looks. Changes such as a popup opening, a scroll or removed rows take
 * effect in later events, so those tests wait for a condition with a time limit before they judge.
 * The column test is the exception and looks at once, before a frame is drawn.
 */
#include "ItemFinder.h"
#include "QtPrinters.h"
#include "TestEventLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

using kelu::host::ItemFinder;

namespace {
// A window showing one QML scene, the way a person sees it.
class Scene {
public:
    explicit Scene(const QByteArray& qml) {
        m_window.resize(390, 844);
        m_window.show();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QtQuick.Controls.Basic\n" + qml, QUrl());
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        // ADD_FAILURE records the error but does not leave the constructor, so after broken QML
        // the test goes on with an empty window and root() returns null.
        if (!m_root)
            ADD_FAILURE() << component.errorString().toStdString();
        else
            m_root->setParentItem(m_window.contentItem());
        // Gives the window time to appear and the scene its first layout; the tests look for items
        // straight after construction.
        kelu::test::processEventsFor(50);
    }

    // Searches start here and not at root(), because an open popup is drawn in the window's
    // overlay, which is a child of this item and lies outside the scene's own root.
    QQuickItem* base() { return m_window.contentItem(); }
    QQuickItem* root() { return m_root.get(); }

private:
    // Members are destroyed in reverse order, so the scene goes first, then the window, and the
    // engine that made the scene goes last.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Owns the scene: setParentItem only places it in the window for drawing and does not pass on
    // ownership.
    std::unique_ptr<QQuickItem> m_root;
};

// Each text has its own stretch of height, so one cover cannot hide another case's text. Later
// siblings are drawn over earlier ones unless z says otherwise, which is why the card at 0 to 40
// hides the text at 10, while z: 1 lifts a text above the rectangle that follows it. The red
// rectangle reaches beyond its parent of 10 by 10 because that parent does not clip.
const QByteArray kCovers = R"(
Item {
    width: 390; height: 844
    Text { y: 10; text: "Under a card" }
    Rectangle { y: 0; width: 390; height: 40; color: "white" }
    Text { y: 100; text: "Under a mouse area" }
    MouseArea { y: 90; width: 390; height: 40 }
    Text { y: 200; text: "Under clear glass" }
    Rectangle { y: 190; width: 390; height: 40; color: "transparent" }
    Text { y: 400; text: "Under a later sibling's child" }
    Item { y: 390; width: 10; height: 10
        Rectangle { width: 390; height: 40; color: "red" } }
    Item { y: 500; width: 390; height: 40
        Text { z: 1; text: "Over its own background" }
        Rectangle { anchors.fill: parent; color: "#EEEEEE" } }
    Text { y: 900; text: "Below the window" }
    Text { y: 600; text: "Faded"; opacity: 0 }
    Item { y: 620; width: 390; height: 4; clip: true
        Text { y: 10; text: "Clipped away" } }
    Rectangle { y: 640; width: 44; height: 44; Accessible.name: "Information" }
    Text { y: 700; text: "<b>Bold</b> words"; textFormat: Text.StyledText }
    Button { y: 760; text: "Once" }
}
)";

struct SeenCase {
    const char* text;
    bool seen;
};

void PrintTo(const SeenCase& c, std::ostream* os) {
    *os << c.text;
}

class SeenText : public ::testing::TestWithParam<SeenCase> {};
} // namespace

// Every case builds its own scene, so none depends on what an earlier one did.
TEST_P(SeenText, IsFoundOnlyWhenNothingIsDrawnOverIt) {
    Scene scene(kCovers);
    const SeenCase& c = GetParam();
    EXPECT_EQ(ItemFinder::findByText(scene.base(), QString::fromUtf8(c.text)) != nullptr, c.seen);
}

// Two texts are asked for in lower case and must still be found. "information" matches an
// Accessible.name on an item with no text, and "Bold words" matches markup with its tags taken
// out.
INSTANTIATE_TEST_SUITE_P(
    Covers, SeenText,
    ::testing::Values(SeenCase{"Under a card", false}, SeenCase{"under a mouse area", true},
                      SeenCase{"Under clear glass", true},
                      SeenCase{"Under a later sibling's child", false},
                      SeenCase{"Over its own background", true},
                      SeenCase{"Below the window", false}, SeenCase{"Faded", false},
                      SeenCase{"Clipped away", false}, SeenCase{"information", true},
                      SeenCase{"Bold words", true}, SeenCase{"Once", true}),
    [](const auto& info) {
        // Test names allow no spaces or punctuation, so "Under a card" becomes "Underacard". Two
        // texts that differ only in such characters or in nothing at all would clash.
        std::string name;
        for (const char ch : std::string(info.param.text))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

TEST(ItemFinder, TextsListsEachDrawnTextOnceAndOnlyTheSeenOnes) {
    Scene scene(kCovers);
    // "Information" is left out because it is an accessible name and not a drawn text. The button
    // holds "Once" both as its own property and in its label, yet it is listed a single time.
    EXPECT_EQ(ItemFinder::visibleTexts(scene.base()),
              (QStringList{"Under a mouse area", "Under clear glass", "Over its own background",
                           "Bold words", "Once"}));
}

TEST(ItemFinder, AnOpenPopupIsTheOnlyLayerSeen) {
    Scene scene(R"(
Item {
    width: 390; height: 844
    property alias popup: popup
    Text { y: 10; text: "On the page" }
    Popup { id: popup; objectName: "popup"; y: 300; width: 300; height: 200
        Text { text: "In the popup" } }
})");
    EXPECT_NE(ItemFinder::findByText(scene.base(), "On the page"), nullptr);
    EXPECT_TRUE(ItemFinder::isSettledLayer(scene.base()));
    QObject* popup = scene.root()->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "open");
    // ASSERT, because the checks below mean nothing while the popup is still on its way in.
    ASSERT_TRUE(kelu::test::processEventsUntil(
        [&] { return ItemFinder::isSettledLayer(scene.base()); }, 2000));
    // The popup covers y 300 to 500 and the page's text stands at 10, so nothing is drawn over
    // that text: it is left out for lying in a lower layer.
    EXPECT_EQ(ItemFinder::findByText(scene.base(), "On the page"), nullptr);
    EXPECT_NE(ItemFinder::findByText(scene.base(), "In the popup"), nullptr);
    EXPECT_EQ(ItemFinder::visibleTexts(scene.base()), QStringList{"In the popup"});
    QMetaObject::invokeMethod(popup, "close");
    ASSERT_TRUE(kelu::test::processEventsUntil(
        [&] { return ItemFinder::findByText(scene.base(), "On the page") != nullptr; }, 2000));
}

TEST(ItemFinder, ADragPressesMovesAndReleasesAtTheEnd) {
    // releasedAt is written only when pressed turns false, so a drag that never lets go leaves it
    // at -1, a value outside the slider's range. Ten steps over 300 pixels make about 30 pixels a
    // step, so 90 to the left is about three steps, and snapping settles on 2.
    Scene scene(R"(
Item {
    width: 390; height: 844
    property alias slider: slider
    property int releasedAt: -1
    Slider { id: slider; x: 45; y: 400; width: 300; from: 0; to: 10; stepSize: 1
        snapMode: Slider.SnapAlways; Accessible.name: "Answer slider"
        onPressedChanged: if (!pressed) parent.releasedAt = value }
})");
    QQuickItem* slider = ItemFinder::findByText(scene.base(), "Answer slider");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(ItemFinder::drag(slider, QPointF(-90, 0)));
    kelu::test::processEventsFor(20);
    EXPECT_FALSE(slider->property("pressed").toBool());
    // Pressed at the middle (5), then 90 of 300 pixels to the left.
    EXPECT_EQ(scene.root()->property("releasedAt").toInt(), 2);
}

TEST(ItemFinder, ADragMovesOverFramesAsAFingerDoes) {
    // The moves made by each drawn frame: a drag whose moves all come before the next frame
    // is no drag for a list, whatever the times its events carry.
    Scene scene(R"(
Item {
    width: 390; height: 844
    property int moves: 0
    property int movesAtRelease: -1
    Text { text: parent.moves }
    MouseArea { anchors.fill: parent; Accessible.name: "Surface"
        onPositionChanged: parent.moves++
        onReleased: parent.movesAtRelease = parent.moves }
})");
    QQuickItem* surface = ItemFinder::findByText(scene.base(), "Surface");
    ASSERT_NE(surface, nullptr);
    // Holds the distinct move counts that drawn frames found. The Text bound to moves changes with
    // each move, which gives the window something new to draw.
    QSet<int> seenInFrames;
    // frameSwapped can come from the render thread. With the scene's root as context, the lambda
    // runs in the root's thread, where reading the property and filling the set are in order.
    QObject::connect(surface->window(), &QQuickWindow::frameSwapped, scene.root(),
                     [&] { seenInFrames.insert(scene.root()->property("moves").toInt()); });
    // The counts are read right after this call with no wait between, so drag has to return only
    // once the release has been delivered.
    ASSERT_TRUE(ItemFinder::drag(surface, QPointF(0, -200), 160));
    // Ten moves, one a frame of 16 ms, and the release after them.
    EXPECT_EQ(scene.root()->property("moves").toInt(), 10);
    // Equal to the total, so no move came after the release; -1 would mean there was no release.
    EXPECT_EQ(scene.root()->property("movesAtRelease").toInt(), 10);
    // Counts the frames that saw the drag under way, with 1 to 9 moves made. Asking for 3 of the 9
    // possible counts leaves room for frames dropped on a busy machine.
    int partway = 0;
    for (int moves : seenInFrames)
        partway += moves > 0 && moves < 10;
    EXPECT_GE(partway, 3) << "the moves came in too few frames";
}

TEST(ItemFinder, AFlickLetsGoWhileMovingAndTheListGoesOn) {
    Scene scene(R"(
Item {
    width: 390; height: 844
    property alias list: list
    ListView { id: list; anchors.fill: parent; model: 500
        delegate: Text { width: 390; height: 40; text: "row " + index } }
})");
    auto* list = scene.root()->property("list").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    // The callback below writes to these two by reference after gesture has been called, so the
    // test waits for released before it reads atRelease.
    bool released = false;
    qreal atRelease = -1;
    // The finger goes from y 760 up to 160, inside the window all the way. With 500 rows of 40
    // pixels the list is 20000 long, so there is plenty left to run on into after the release.
    ItemFinder::gesture(list->window(), QPointF(195, 760), QPointF(0, -600), 10,
                        ItemFinder::kDragStepMs, false, [&] {
                            released = true;
                            atRelease = list->property("contentY").toReal();
                        });
    ASSERT_TRUE(kelu::test::processEventsUntil([&] { return released; }, 5000));
    EXPECT_TRUE(list->property("flicking").toBool() || list->property("moving").toBool());
    // contentY is compared only when the list has come to rest, so the check sees the whole run
    // and not its first pixels.
    ASSERT_TRUE(
        kelu::test::processEventsUntil([&] { return !list->property("moving").toBool(); }, 10000));
    // Flung on past where the finger let go.
    EXPECT_GT(list->property("contentY").toReal(), atRelease);
}

TEST(ItemFinder, AColumnIsJudgedLaidOutAsItsNextFrameDrawsIt) {
    Scene scene(R"(
Item {
    width: 390; height: 844
    property alias column: column
    Column { id: column; y: 100; width: 390 }
    Component { id: label; Text { width: 390 } }
    function fill() {
        label.createObject(column, { text: "First line" });
        label.createObject(column, { text: "Second line" });
    }
})");
    // The rows arrive together; no frame has been drawn since, so the column has not yet moved
    // the second off the first.
    QMetaObject::invokeMethod(scene.root(), "fill");
    // No events may run between fill and this call: a frame would lay the column out by itself,
    // and the test would then pass without the finder doing so.
    EXPECT_NE(ItemFinder::findByText(scene.base(), "First line"), nullptr);
    EXPECT_EQ(ItemFinder::visibleTexts(scene.base()), (QStringList{"First line", "Second line"}));
}

namespace {
// Takes its list by value and sorts the copy. Duplicates stay in, so a text listed twice still
// makes two lists differ.
QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}
} // namespace

TEST(ItemFinder, RowsAListLetGoOfAreNotSeen) {
    // A list that reuses its rows keeps those it let go of in the scene, not drawn but still
    // visible, where they last stood: inside its own area after it shrank. Its section labels
    // are not rows it holds either, and are drawn.
    Scene scene(R"(
Item {
    width: 390; height: 844
    property alias list: list
    function cut() { rows.remove(2, 4) }
    function empty() { rows.clear() }
    ListModel { id: rows }
    Component.onCompleted: {
        for (let i = 0; i < 8; ++i)
            rows.append({ name: "row " + i, group: i < 4 ? "first" : "second" })
    }
    ListView { id: list; y: 100; width: 390; height: 700; reuseItems: true; model: rows
        section.property: "group"
        section.delegate: Text { required property string section
            width: 390; height: 30; text: section }
        delegate: Text { required property string name
            width: 390; height: 60; text: name } }
})");
    auto* list = scene.root()->property("list").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    // Polls until the seen texts are exactly these, in any order, and gives false after 2000 ms.
    // The list drops and moves its rows in a later layout, so a single look after a change could
    // come too soon.
    const auto shows = [&](const QStringList& texts) {
        return kelu::test::processEventsUntil(
            [&] { return sorted(ItemFinder::visibleTexts(scene.base())) == sorted(texts); }, 2000);
    };
    // Eight rows of 60 and two labels of 30 make 540, less than the list's 700, so everything is
    // in view without scrolling.
    EXPECT_TRUE(shows({"first", "row 0", "row 1", "row 2", "row 3", "second", "row 4", "row 5",
                       "row 6", "row 7"}))
        << ItemFinder::visibleTexts(scene.base()).join(", ").toStdString();
    // Removes four rows from index 2, that is row 2 to row 5. What is left takes 300 of the 700,
    // so places where the removed rows stood are still inside the list's area and clipping could
    // not account for their absence.
    QMetaObject::invokeMethod(scene.root(), "cut");
    EXPECT_TRUE(shows({"first", "row 0", "row 1", "second", "row 6", "row 7"}))
        << ItemFinder::visibleTexts(scene.base()).join(", ").toStdString();
    EXPECT_EQ(ItemFinder::findByText(scene.base(), "row 4"), nullptr);
    // With no rows left the section labels have to go too.
    QMetaObject::invokeMethod(scene.root(), "empty");
    EXPECT_TRUE(shows({})) << ItemFinder::visibleTexts(scene.base()).join(", ").toStdString();
}

TEST(ItemFinder, RowsAListMadeBeyondItsEndsAreNotSeen) {
    // A list makes rows past its ends ahead of a scroll and draws none of them, also where no
    // clip would hide them; its header is drawn wherever it is.
    Scene scene(R"(
Item {
    width: 390; height: 844
    property alias list: list
    ListView { id: list; y: 200; width: 390; height: 400; reuseItems: true; model: 40
        header: Text { width: 390; height: 50; text: "Header" }
        delegate: Text { required property int index
            width: 390; height: 100; text: "row " + index } }
})");
    auto* list = scene.root()->property("list").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    // The header above the list's top, rows 0 to 4 in it, and rows made below it.
    list->setProperty("contentY", 50);
    // At contentY 50 the list shows content from 50 to 450, which cuts through row 0 and row 4.
    // The header lies at -50 to 0, so it is drawn at 100 to 150 in the window, above the list but
    // not clipped. Row 5 would start at 650, also inside the window, and must still be left out.
    ASSERT_TRUE(kelu::test::processEventsUntil(
        [&] { return ItemFinder::findByText(scene.base(), "row 0") != nullptr; }, 2000));
    EXPECT_EQ(ItemFinder::visibleTexts(scene.base()),
              (QStringList{"Header", "row 0", "row 1", "row 2", "row 3", "row 4"}));
    // Scrolled on: rows above and below it, made and kept for reuse, inside the window.
    list->setProperty("contentY", 1050);
    // Content from 1050 to 1450 is now in the list, so row 10 and row 14 are the ones cut. The
    // header has moved to 900 above the window's top and is no longer expected.
    ASSERT_TRUE(kelu::test::processEventsUntil(
        [&] { return ItemFinder::findByText(scene.base(), "row 10") != nullptr; }, 2000));
    // Sorted, as rows made and reused during a scroll need not stand in the scene in index order.
    EXPECT_EQ(sorted(ItemFinder::visibleTexts(scene.base())),
              sorted({"row 10", "row 11", "row 12", "row 13", "row 14"}));
}
