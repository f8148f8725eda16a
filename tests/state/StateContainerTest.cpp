/*
 * Checks how a state container builds cells, caches their values and passes changes on to watchers
 * and listeners. Providers are declared once at namespace or function scope, while their values
 * live in a container, so tests can share providers and still start from fresh state. A typical
 * test listens to a cell, which builds it, then changes a source through its notifier and counts
 * the rebuilds or the values heard. The build counters and logs sit outside the container and have
 * to be reset separately.
 */
#include "kelu_components/state/State.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kelu::state;

namespace {

struct Person {
    std::string name;
    int age = 0;
    bool operator==(const Person&) const = default;
};

// A holder cell with a record, so that one field can change while another stays and a whole record
// can be replaced by an equal one.
class PersonNotifier : public Notifier<Person> {
public:
    Person build() override { return {"Ada", 36}; }
    void rename(std::string name) { setState({std::move(name), state().age}); }
    // Goes through setState like a real change, with a value that compares equal to the old one.
    void replaceWithSame() { setState(state()); }
};

class CounterNotifier : public Notifier<int> {
public:
    int build() override { return 0; }
    void increment() { setState(state() + 1); }
};

const NotifierProvider<PersonNotifier> personProvider("personProvider");
const NotifierProvider<CounterNotifier> counterProvider("counterProvider");

int wholeRecordBuilds = 0;
// Watches the whole record though it uses only the name, so each replacement of the record
// rebuilds it.
const Provider<std::string> wholeRecordReader("wholeRecordReader", [](Ref& ref) {
    ++wholeRecordBuilds;
    return ref.watch(personProvider.cell()).name;
});

int nameBuilds = 0;
// Gives the same result as wholeRecordReader, but its dependency is the selected name, so a
// replaced record with the same name leaves it alone.
const Provider<std::string> nameReader("nameReader", [](Ref& ref) {
    ++nameBuilds;
    return ref.watch(select(personProvider.cell(), [](const Person& p) { return p.name; }));
});

int positiveBuilds = 0;
// The middle of the chain from counter to isPositive to signText. It maps many counts to one of
// two values, which lets the tests see whether an unchanged result stops an update here.
const Provider<bool> isPositive("isPositive", [](Ref& ref) {
    ++positiveBuilds;
    return ref.watch(counterProvider.cell()) > 0;
});
int signWatcherBuilds = 0;
const Provider<std::string> signText("signText", [](Ref& ref) {
    ++signWatcherBuilds;
    return ref.watch(isPositive.cell()) ? std::string("positive") : std::string("zero");
});

class StateContainer : public ::testing::Test {
protected:
    // The counters are globals that keep their values from test to test. The container needs no
    // reset, as each test gets a new fixture.
    void SetUp() override {
        wholeRecordBuilds = nameBuilds = positiveBuilds = signWatcherBuilds = 0;
    }
    Container container;
};

} // namespace

// A holder doesn't compare old and new values: listening builds once, the equal replacement makes
// it two and the rename three.
TEST_F(StateContainer, HolderReplacementNotifiesEveryTimeEvenWithAnEqualValue) {
    auto sub = container.listenAny(wholeRecordReader.cell(), [] {});
    EXPECT_EQ(wholeRecordBuilds, 1);
    container.notifier(personProvider.notifier()).replaceWithSame();
    EXPECT_EQ(wholeRecordBuilds, 2);
    container.notifier(personProvider.notifier()).rename("Grace");
    EXPECT_EQ(wholeRecordBuilds, 3);
    EXPECT_EQ(container.read(wholeRecordReader.cell()), "Grace");
}

TEST_F(StateContainer, SelectRebuildsOnlyWhenTheSelectedFieldChanges) {
    auto sub = container.listenAny(nameReader.cell(), [] {});
    // Fetching the notifier once is enough here, because setting its state doesn't replace the
    // holder object.
    auto& person = container.notifier(personProvider.notifier());
    person.replaceWithSame();
    person.replaceWithSame();
    EXPECT_EQ(nameBuilds, 1);
    person.rename("Grace");
    EXPECT_EQ(nameBuilds, 2);
    EXPECT_EQ(container.read(nameReader.cell()), "Grace");
}

// The first increment takes the count from 0 to 1 and flips isPositive, so both derived cells
// reach two builds. The next two, to 2 and 3, bring isPositive to four builds, while signText
// stays at two and the listener has heard one value.
TEST_F(StateContainer, DerivedCellsNotifyOnlyWhenTheirValueChanged) {
    std::vector<std::string> heard;
    auto sub = container.listen<std::string>(signText.cell(),
                                             [&](const std::string& v) { heard.push_back(v); });
    auto& counter = container.notifier(counterProvider.notifier());
    counter.increment(); // zero -> positive
    EXPECT_EQ(positiveBuilds, 2);
    EXPECT_EQ(signWatcherBuilds, 2);
    // isPositive recomputes but stays true: its watcher is not rebuilt, nobody hears anything.
    counter.increment();
    counter.increment();
    EXPECT_EQ(positiveBuilds, 4);
    EXPECT_EQ(signWatcherBuilds, 2);
    EXPECT_EQ(heard, std::vector<std::string>{"positive"});
}

namespace {
std::vector<std::string> order;
const Provider<int> diamondLeft("left", [](Ref& ref) {
    order.push_back("left");
    return ref.watch(counterProvider.cell()) + 1;
});
const Provider<int> diamondRight("right", [](Ref& ref) {
    order.push_back("right");
    return ref.watch(counterProvider.cell()) * 10;
});
// Joins two cells that depend on the same counter, so a single increment reaches it by two routes.
const Provider<int> diamondBottom("bottom", [](Ref& ref) {
    order.push_back("bottom");
    return ref.watch(diamondLeft.cell()) + ref.watch(diamondRight.cell());
});
} // namespace

TEST_F(StateContainer, WatchersRecomputeOnceInDependencyOrder) {
    std::vector<int> seen;
    auto sub = container.listen<int>(diamondBottom.cell(), [&](int v) { seen.push_back(v); });
    // Listening has already built the three cells and logged them, so the log is cleared to hold
    // the update alone.
    order.clear();
    container.notifier(counterProvider.notifier()).increment();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back(), "bottom");
    // With the counter at 1, left is 2 and right is 10, which gives 12. Computing too early would
    // have shown 2 + 0 = 2 or 1 + 10 = 11 first.
    EXPECT_EQ(seen, std::vector<int>{12}); // never a half-updated value
}

namespace {
// Two paths of different length from one source: `uneven` watches the counter directly and
// through two derived cells, the direct path first.
std::vector<std::string> unevenOrder;
const Provider<int> viaOne("viaOne", [](Ref& ref) {
    unevenOrder.push_back("viaOne");
    return ref.watch(counterProvider.cell()) * 10;
});
const Provider<int> viaTwo("viaTwo", [](Ref& ref) {
    unevenOrder.push_back("viaTwo");
    return ref.watch(viaOne.cell()) * 10;
});
const Provider<std::pair<int, int>> uneven("uneven", [](Ref& ref) {
    unevenOrder.push_back("uneven");
    // Watching the counter before viaTwo is deliberate: an update that simply followed the order
    // of the watches would run this cell before viaTwo was ready.
    const int direct = ref.watch(counterProvider.cell());
    return std::pair{direct, ref.watch(viaTwo.cell())};
});
} // namespace

// The order that keeps updates consistent: a cell computes after every cell between it and the
// change, whatever order its watches were made in, so it never pairs a new value with an old one.
TEST_F(StateContainer, AWatcherOfUnevenPathsComputesOnceAfterBoth) {
    std::vector<std::pair<int, int>> seen;
    auto sub = container.listen<std::pair<int, int>>(
        uneven.cell(), [&](const std::pair<int, int>& v) { seen.push_back(v); });
    // The second round shows that the order still holds after a recompute has made the watches
    // again. Count 1 gives 10 and then 100, count 2 gives 20 and then 200.
    for (int i = 0; i < 2; ++i) {
        unevenOrder.clear();
        container.notifier(counterProvider.notifier()).increment();
        EXPECT_EQ(unevenOrder, (std::vector<std::string>{"viaOne", "viaTwo", "uneven"}));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 100}, {2, 200}}));
}

TEST_F(StateContainer, ReadDoesNotSubscribe) {
    static int builds = 0;
    static const Provider<int> reader("reader", [](Ref& ref) {
        ++builds;
        return ref.read(counterProvider.cell());
    });
    builds = 0;
    auto sub = container.listenAny(reader.cell(), [] {});
    container.notifier(counterProvider.notifier()).increment();
    EXPECT_EQ(builds, 1);
    // The cell keeps the 0 it read at its first build, although the counter is now 1.
    EXPECT_EQ(container.read(reader.cell()), 0);
}

namespace {
int familyBuilds = 0;
std::vector<int> disposed;
const ProviderFamily<std::string, int> labelFamily("labelFamily", [](Ref& ref, const int& id) {
    ++familyBuilds;
    // The id is captured by value because the callback runs long after the build, when the
    // reference parameter may no longer be valid.
    ref.onDispose([id] { disposed.push_back(id); });
    return "item " + std::to_string(id);
});
const Provider<int> keptAlive("keptAlive", [](Ref&) { return 7; });
} // namespace

// Three listeners make only two cells, because the two on key 1 share one. Key 1 survives the
// first reset and goes with the second; key 2 goes when the block ends, so the disposal log reads
// 1, then 2.
TEST_F(StateContainer, FamiliesAreKeyedAndAutoDisposeWithTheirLastListener) {
    familyBuilds = 0;
    disposed.clear();
    {
        auto a = container.listenAny(labelFamily(1), [] {});
        auto b = container.listenAny(labelFamily(1), [] {});
        auto c = container.listenAny(labelFamily(2), [] {});
        EXPECT_EQ(familyBuilds, 2);
        EXPECT_EQ(container.read(labelFamily(2)), "item 2");
        EXPECT_TRUE(container.exists(labelFamily(1)));
        a.reset();
        EXPECT_TRUE(container.exists(labelFamily(1)));
        b.reset();
        EXPECT_FALSE(container.exists(labelFamily(1)));
        EXPECT_EQ(disposed, std::vector<int>{1});
    }
    EXPECT_FALSE(container.exists(labelFamily(2)));
    EXPECT_EQ(disposed, (std::vector<int>{1, 2}));

    // Keep-alive cells stay without anyone listening.
    {
        auto s = container.listenAny(keptAlive.cell(), [] {});
    }
    EXPECT_TRUE(container.exists(keptAlive.cell()));
    // Nothing in this test uses the counter, and a cell comes into being only when it is first
    // needed.
    EXPECT_FALSE(container.exists(counterProvider.cell()));
}

TEST_F(StateContainer, AutoDisposeSourceGoesWhenItsWatcherStopsWatchingIt) {
    static bool useFamily = true;
    static const Provider<std::string> switching("switching", [](Ref& ref) {
        // Changing useFamily notifies nobody, so this watch is what makes the cell run again and
        // see the new flag.
        ref.watch(counterProvider.cell());
        return useFamily ? ref.watch(labelFamily(9)) : std::string("none");
    });
    disposed.clear();
    useFamily = true;
    auto sub = container.listenAny(switching.cell(), [] {});
    EXPECT_TRUE(container.exists(labelFamily(9)));
    useFamily = false;
    // The recompute no longer watches key 9, which had no other listener, so that cell is disposed
    // though `sub` is still active.
    container.notifier(counterProvider.notifier()).increment();
    EXPECT_FALSE(container.exists(labelFamily(9)));
    EXPECT_EQ(disposed, std::vector<int>{9});
}

TEST_F(StateContainer, InvalidateRecomputesWatchedCellsAndDropsUnwatchedOnes) {
    // Use this reference only up to the first invalidate, which drops the holder along with its
    // value. The later steps fetch the notifier again.
    auto& counter = container.notifier(counterProvider.notifier());
    counter.increment();
    counter.increment();
    EXPECT_EQ(container.read(counterProvider.cell()), 2);

    // Unwatched: the value is dropped, the next read builds afresh.
    container.invalidate(counterProvider.cell());
    EXPECT_FALSE(container.exists(counterProvider.cell()));
    EXPECT_EQ(container.read(counterProvider.cell()), 0);

    // Watched: recomputed at once, with a new holder object, and the watcher hears it.
    container.notifier(counterProvider.notifier()).increment();
    std::vector<std::string> heard;
    auto sub = container.listen<std::string>(signText.cell(),
                                             [&](const std::string& v) { heard.push_back(v); });
    container.invalidate(counterProvider.cell());
    EXPECT_EQ(container.read(counterProvider.cell()), 0);
    // The count went from 1 back to 0, so the text turned from positive to zero. Listening
    // reported no initial value, which is why there is one entry.
    EXPECT_EQ(heard, std::vector<std::string>{"zero"});
}

TEST_F(StateContainer, OnDisposeRunsBeforeEveryRecompute) {
    static int cleanups = 0;
    static const Provider<int> tracked("tracked", [](Ref& ref) {
        ref.onDispose([] { ++cleanups; });
        return ref.watch(counterProvider.cell());
    });
    cleanups = 0;
    {
        auto sub = container.listenAny(tracked.cell(), [] {});
        container.notifier(counterProvider.notifier()).increment();
        EXPECT_EQ(cleanups, 1);
    }
    // The cell outlived its listener, as plain providers do, so the second cleanup comes from this
    // call and not from the end of the block.
    container.invalidate(tracked.cell());
    EXPECT_EQ(cleanups, 2);
}

// The error passes from failing through dependent's watch to the reader. A failed build still
// keeps its dependencies: the increment makes failing return 1, and dependent recovers to 2
// without being invalidated.
TEST_F(StateContainer, FailuresAreRethrownToReadersAndWatchers) {
    static const Provider<int> failing("failing", [](Ref& ref) -> int {
        if (ref.watch(counterProvider.cell()) == 0)
            throw std::runtime_error("no value yet");
        return 1;
    });
    static const Provider<int> dependent("dependent",
                                         [](Ref& ref) { return ref.watch(failing.cell()) + 1; });
    auto sub = container.listenAny(dependent.cell(), [] {});
    EXPECT_THROW(container.read(dependent.cell()), std::runtime_error);
    container.notifier(counterProvider.notifier()).increment();
    EXPECT_EQ(container.read(dependent.cell()), 2);
}

TEST_F(StateContainer, CircularWatchIsRefused) {
    // The two cells refer to each other, so the one defined first reaches the second through this
    // pointer, which must be set before the read. Reading selfish then runs loop, which watches
    // selfish while it is still computing.
    static const Provider<int>* other = nullptr;
    static const Provider<int> selfish("selfish",
                                       [](Ref& ref) { return ref.watch(other->cell()); });
    static const Provider<int> loop("loop", [](Ref& ref) { return ref.watch(selfish.cell()); });
    other = &loop;
    EXPECT_THROW(container.read(selfish.cell()), CircularDependencyError);
}

TEST_F(StateContainer, OverridesStandInForACell) {
    container.overrideWithValue(keptAlive.cell(), 42);
    EXPECT_EQ(container.read(keptAlive.cell()), 42);
    // Invalidating must not bring the provider's own 7 back: the override replaces the build, not
    // just the cached value.
    container.invalidate(keptAlive.cell());
    EXPECT_EQ(container.read(keptAlive.cell()), 42);
}

TEST_F(StateContainer, ListenerRemovingItselfDuringNotificationIsSafe) {
    // Declared before the listen call so that the callback can capture it and reset it from inside
    // its own notification. The second increment then finds no listener, and the count stays at 1.
    Subscription sub;
    int calls = 0;
    sub = container.listen<int>(counterProvider.cell(), [&](int) {
        ++calls;
        sub.reset();
    });
    container.notifier(counterProvider.notifier()).increment();
    container.notifier(counterProvider.notifier()).increment();
    EXPECT_EQ(calls, 1);
}

TEST(StateContainerLifetime, SubscriptionOutlivingItsContainerIsHarmless) {
    int calls = 0;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> heldByTheListener = held;
    // Declared outside the block so that it is still there after the container has been destroyed.
    Subscription sub;
    {
        Container container;
        sub = container.listenAny(labelFamily(5), [&calls, held] { ++calls; });
        // From here the listener's captured copy alone keeps the int alive, so the weak pointer
        // shows when the listener itself is destroyed.
        held.reset();
        ASSERT_FALSE(heldByTheListener.expired());
    }
    // The container took its listener, and what the listener held, with it, without a call.
    EXPECT_TRUE(heldByTheListener.expired());
    // A subscription counts as active until it is reset, even when its container has gone.
    EXPECT_TRUE(sub.isActive());
    // Releasing it afterwards reaches for nothing of the container.
    sub.reset();
    EXPECT_FALSE(sub.isActive());
    EXPECT_EQ(calls, 0);
}
