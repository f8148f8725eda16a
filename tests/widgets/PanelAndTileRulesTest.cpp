/*
 * Checks the open and close rules of panel and tile lists directly on their controllers, without a
 * screen. Panel presses go to a controller that remembers the value of the open panel and reports
 * changes by signal; tile taps go to a state object that owns one controller per tile. Tables
 * replay sequences of presses or taps and compare the end state, and for panels also the order of
 * the callbacks. Single tests cover what happens when the lists change or a tile is closed from
 * outside.
 */
#include "kelu_components/common_widgets/ExpandedTileController.h"
#include "kelu_components/common_widgets/ExpandedTileListState.h"
#include "kelu_components/common_widgets/KeluExpansionPanelListController.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>

#include <utility>
#include <vector>

using kelu::ExpandedTileListState;
using kelu::KeluExpansionPanelListController;

namespace {

using Call = std::pair<int, bool>;

// Turns the recorded signals into (index, opened) pairs, so a single comparison checks number,
// order and arguments.
std::vector<Call> callsOf(const QSignalSpy& spy) {
    std::vector<Call> calls;
    for (const auto& args : spy)
        calls.emplace_back(args.at(0).toInt(), args.at(1).toBool());
    return calls;
}

struct PanelCase {
    const char* name;
    // One value per panel. Values may repeat, and panels with equal values open and close
    // together.
    QList<int> values;
    std::vector<int> presses;
    std::vector<Call> calls;
    QList<bool> expanded;
};

// Cases print as their names in test logs.
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelPresses : public ::testing::TestWithParam<PanelCase> {};

} // namespace

TEST_P(PanelPresses, CallBackAndOpenByValue) {
    const PanelCase& c = GetParam();
    KeluExpansionPanelListController list;
    list.setValues(c.values);
    // Setting values opens nothing, so each case starts from a list that is all closed.
    EXPECT_EQ(list.expanded(), QList<bool>(c.values.size(), false)) << "all closed at first";
    QSignalSpy spy(&list, &KeluExpansionPanelListController::expansionCallback);
    for (int index : c.presses)
        list.press(index);
    EXPECT_EQ(callsOf(spy), c.calls) << c.name;
    EXPECT_EQ(list.expanded(), c.expanded) << c.name;
}

// With values 5, 5, 7, pressing 0 makes 5 the open value: both twins open, but only the pressed
// one is reported. Pressing 2 then reports 0 and 1 as closed before 2 opens. With values 5, 5,
// pressing 1 after 0 counts as pressing an open panel, so both are reported closed. Test names use
// the index because the case names contain spaces, which the framework does not accept.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelPresses,
    ::testing::Values(PanelCase{"opening one", {1, 2, 3}, {1}, {{1, true}}, {false, true, false}},
                      PanelCase{"opening another closes the open one first",
                                {1, 2, 3},
                                {0, 2},
                                {{0, true}, {0, false}, {2, true}},
                                {false, false, true}},
                      PanelCase{"pressing the open one closes it",
                                {1, 2},
                                {1, 1},
                                {{1, true}, {1, false}},
                                {false, false}},
                      PanelCase{"panels with the open value open together",
                                {5, 5, 7},
                                {0, 2},
                                {{0, true}, {0, false}, {1, false}, {2, true}},
                                {false, false, true}},
                      PanelCase{"pressing a twin of the open panel closes both",
                                {5, 5},
                                {0, 1},
                                {{0, true}, {0, false}, {1, false}},
                                {false, false}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PanelList, HandlePressedTakesTheCallersOpenStateAsGiven) {
    KeluExpansionPanelListController list;
    list.setValues({1, 2});
    QSignalSpy spy(&list, &KeluExpansionPanelListController::expansionCallback);
    // The first argument is the state the caller believes the panel is in. False asks for it to
    // open, whatever the controller holds.
    list.handlePressed(false, 0);
    list.handlePressed(false, 0); // told "closed" although open: it stays open
    EXPECT_EQ(callsOf(spy), (std::vector<Call>{{0, true}, {0, true}}));
    EXPECT_TRUE(list.isChildExpanded(0));
    // The open panel is remembered by its value 1, not by its index 0.
    EXPECT_EQ(list.currentOpenValue(), QVariant(1));

    // An index past the end is ignored: no signal is added to the two already counted.
    list.handlePressed(false, 7); // no such panel
    EXPECT_EQ(spy.size(), 2);
}

TEST(PanelList, OpenPanelFollowsItsValueWhenThePanelsChange) {
    KeluExpansionPanelListController list;
    list.setValues({1, 2, 3});
    list.press(1);
    list.setValues({2, 3});
    // The open value is 2. It moves from index 1 to index 0, and the panel now at index 1 does not
    // inherit the open state.
    EXPECT_EQ(list.expanded(), (QList<bool>{true, false}));
    list.setValues({3});
    // No panel has the value 2 any more, so none is open.
    EXPECT_EQ(list.expanded(), QList<bool>{false});
}

namespace {

struct TileCase {
    const char* name;
    // Taps by index; a negative entry -i-1 is a tap on the disabled tile i.
    std::vector<int> taps;
    // Indexes open at the end: one entry at most, and empty when everything is closed.
    QList<int> opened;
};

// Cases print as their names in test logs.
void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.name;
}

class TileTaps : public ::testing::TestWithParam<TileCase> {};

} // namespace

TEST_P(TileTaps, KeepAtMostOneOpen) {
    const TileCase& c = GetParam();
    ExpandedTileListState list;
    list.setItemCount(3);
    // Offsetting by one lets index 0 have a disabled form as well: -1 stands for tile 0 and -2 for
    // tile 1. Passing false marks the tapped tile as disabled.
    for (int tap : c.taps) {
        if (tap >= 0)
            list.tap(tap);
        else
            list.tap(-tap - 1, false);
    }
    EXPECT_EQ(list.openedIndexes(), c.opened) << c.name;
    // The list of open indexes and the controllers' own states are separate answers and must agree
    // for every tile.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.controllerAt(i)->isExpanded(), c.opened.contains(i)) << c.name << " " << i;
}

// The two disabled cases differ in what was open before: a disabled tap neither closes the open
// tile nor opens the tapped one.
INSTANTIATE_TEST_SUITE_P(
    Table, TileTaps,
    ::testing::Values(TileCase{"nothing tapped", {}, {}}, TileCase{"one opened", {1}, {1}},
                      TileCase{"opening another closes the first", {0, 2}, {2}},
                      TileCase{"tapping the open tile closes it", {0, 2, 2}, {}},
                      TileCase{"a disabled tile does nothing", {0, -2}, {0}},
                      TileCase{"a disabled tile does nothing when none is open", {-1}, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TileList, ATileClosedElsewhereIsNotCollapsedAgainNorCounted) {
    ExpandedTileListState list;
    list.setItemCount(3);
    list.tap(0);
    // Closes the tile through its controller, without the list's tap().
    list.controllerAt(0)->collapse();
    // Created after that collapse, so it counts only what the next tap does. A controller notifies
    // even when a closed tile is collapsed, so zero signals means the list did not call it again.
    QSignalSpy spy(list.controllerAt(0), &kelu::ExpandedTileController::isExpandedChanged);
    list.tap(1);
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(list.openedIndexes(), QList<int>{1});
}

TEST(TileList, NewKeyStartsAfreshAndNewItemsGetClosedControllers) {
    ExpandedTileListState list;
    list.setItemCount(2);
    list.tap(1);
    // Growing the list keeps the open tile open and adds closed ones behind it.
    list.setItemCount(4);
    ASSERT_NE(list.controllerAt(3), nullptr);
    EXPECT_FALSE(list.controllerAt(3)->isExpanded());
    EXPECT_EQ(list.openedIndexes(), QList<int>{1});

    // Index 1 no longer exists, so it leaves the open list and its controller is reported as null.
    list.setItemCount(1); // the open tile went away
    EXPECT_TRUE(list.openedIndexes().isEmpty());
    EXPECT_EQ(list.controllerAt(1), nullptr);

    list.tap(0);
    kelu::ExpandedTileController* before = list.controllerAt(0);
    // A new key replaces the controllers although the count is the same. Pointers taken earlier
    // are out of date after this; the old one is only compared here, not used.
    list.setKey(QStringLiteral("list-questions-2"));
    EXPECT_NE(list.controllerAt(0), before);
    EXPECT_FALSE(list.controllerAt(0)->isExpanded());
    EXPECT_TRUE(list.openedIndexes().isEmpty());
}

TEST(TileController, EveryOperationNotifies) {
    kelu::ExpandedTileController tile;
    QSignalSpy spy(&tile, &kelu::ExpandedTileController::isExpandedChanged);
    // The tile is already closed, yet this still notifies. With the two toggles that makes three
    // signals, so a listener must not take a signal as proof of a change.
    tile.collapse();
    tile.toggle();
    EXPECT_TRUE(tile.isExpanded());
    tile.toggle();
    EXPECT_FALSE(tile.isExpanded());
    EXPECT_EQ(spy.size(), 3);
}
