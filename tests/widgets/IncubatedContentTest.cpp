#include "ItemFinder.h"
#include "TestEventLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using kelu::host::ItemFinder;

namespace {

// Makes what is being incubated only when the test says, one short step at a time, so the
// content can be held half made.
class HeldIncubation : public QQmlIncubationController {
public:
    void step() { incubateFor(0); }
    void finish() {
        while (incubatingObjectCount() > 0)
            incubateFor(100);
    }
};

// A content whose first child takes taps over the whole window; the rows after it keep the
// content incomplete for many steps after that child is in the tree.
const QByteArray kScene = R"(
import QtQuick
import Kelu.Components

IncubatedContent {
    width: 390
    height: 844
    component: Component {
        Item {
            objectName: "content"

            MouseArea {
                property int taps: 0

                objectName: "area"
                width: 390
                height: 844
                onClicked: taps++
            }

            Repeater {
                model: 300

                delegate: Item {
                    width: 10
                    height: 10
                }
            }
        }
    }
}
)";

} // namespace

// While the content is being made it is in the tree under the placeholder; a tap there must
// not reach it (a grid not laid out yet has a neighbour where a card is to go), and the finder
// waits for it as it waits for a page transition.
TEST(IncubatedContent, TakesNoTapUntilTheContentIsWhole) {
    HeldIncubation incubation;
    QQmlEngine engine;
    engine.setIncubationController(&incubation);
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    // The incubation starts on the next turn of the event loop.
    ASSERT_TRUE(
        kelu::test::processEventsUntil([&] { return root->property("busy").toBool(); }, 2000));

    QQuickItem* area = nullptr;
    for (int steps = 0; steps < 10000 && !area; ++steps) {
        incubation.step();
        area = root->findChild<QQuickItem*>("area");
    }
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(root->property("complete").toBool()) << "the rows are still to be made";
    EXPECT_TRUE(root->property("busy").toBool());
    EXPECT_FALSE(area->isEnabled());
    EXPECT_FALSE(ItemFinder::isSettled(area));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(195, 422));
    EXPECT_EQ(area->property("taps").toInt(), 0) << "a tap reached the half-made content";

    incubation.finish();
    ASSERT_TRUE(root->property("complete").toBool());
    EXPECT_FALSE(root->property("busy").toBool());
    EXPECT_TRUE(area->isEnabled());
    EXPECT_TRUE(ItemFinder::isSettled(area));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(195, 422));
    EXPECT_EQ(area->property("taps").toInt(), 1);
}
