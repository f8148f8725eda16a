/*
 * Drives a view-model through its life against provider cells and a clock that the tests move by
 * hand. The source cell feeds a shared upstream cell, which feeds the plain family, while the
 * async family waits on the clock; the probe's bind() picks one of them and maps it into a number.
 * The fixture publishes its clock through a global and attaches its context to a QML engine, and
 * make() sets the engine, begins, keys and completes a model in that order. The tests then change
 * the source, the key or the time and look at the status, the value and the changed signals.
 */
#include "kelu_components/common_widgets/ViewModel.h"
#include "BareModule.h"
#include "kelu_components/platform/SleepFor.h"
#include "kelu_components/state/State.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace kelu;

namespace {

// The providers below are namespace-scope constants and cannot reach a fixture, so the fixture
// lends them its clock here. It is null outside a ViewModelTest, so fetch() may run only while one
// is alive.
ManualClock* testClock = nullptr;
// Counts across the whole process, so the fixture's constructor sets it back to 0 for each test.
int upstreamComputes = 0;

// What the plain cells show; a holder cell, so the tests can change it.
class SourceNotifier : public state::Notifier<int> {
public:
    // The starting value shows up as the last digit of a plain cell: key 2 gives 2 * 1000 + 1 =
    // 2001.
    int build() override { return 1; }
    void set(int value) { setState(value); }
};
const state::NotifierProvider<SourceNotifier> sourceProvider("sourceProvider");

// Shared by every key of the families below; auto-disposed, and counts its computations.
const state::Provider<int> upstreamProvider(
    "upstreamProvider",
    [](state::Ref& ref) {
        // Goes up when the cell is computed, whether after a change of the source or after it was
        // disposed and built anew. A count that stays at 1 therefore means the cell was kept.
        ++upstreamComputes;
        return ref.watch(sourceProvider.cell());
    },
    state::Lifetime::AutoDispose);

// key * 1000 + the source's value; a negative key fails.
const state::ProviderFamily<int, int> plainProvider("plainProvider", [](state::Ref& ref,
                                                                        const int& key) {
    // Watched before the key is checked, so a failing key depends on the upstream cell as well.
    const int source = ref.watch(upstreamProvider.cell());
    if (key < 0)
        throw std::runtime_error("no such key");
    return key * 1000 + source;
});

// Takes the key by value because the coroutine goes on after the provider's lambda has returned,
// when a reference parameter could dangle. A negative key fails after the wait, not before it, so
// failures pass through Loading like results do.
QCoro::Task<int> fetch(int key) {
    co_await sleepFor(*testClock, 100);
    if (key < 0)
        throw std::runtime_error("fetch failed");
    co_return key * 10;
}
const state::FutureProviderFamily<int, int>
    asyncProvider("asyncProvider", [](state::Ref&, const int& key) { return fetch(key); });

// A view-model of one cell of either family, keyed by `key`; -1 maps to "nothing shown".
class ProbeViewModel : public kelu::ViewModel {
    Q_OBJECT
public:
    enum class Kind { Plain, Async, Throws, Nothing };

    explicit ProbeViewModel(Kind kind)
        : m_kind(kind) {}

    // Rebinds even when the key is the same, which ARebindAlwaysSaysChanged relies on. Before
    // completion this stores the key and subscribes nothing.
    void setKey(int key) {
        m_key = key;
        rebind();
    }
    int value() const { return m_value; }
    int maps = 0;

protected:
    void bind() override {
        switch (m_kind) {
        case Kind::Plain:
            // The map's result says whether anything visible changed: assign() reports it, and the
            // changed signal follows from that.
            watch(plainProvider(m_key), [this](const int& value) {
                ++maps;
                return assign(m_value, value);
            });
            break;
        case Kind::Async:
            // For an async cell the map gets a pointer, null while there is no data. Turning null
            // into -1 is what clears the old value during a reload.
            watch(asyncProvider(m_key), [this](const int* data) {
                ++maps;
                m_value = data ? *data : -1;
            });
            break;
        case Kind::Throws:
            throw std::runtime_error("no cell for this page");
        case Kind::Nothing:
            break;
        }
    }

private:
    Kind m_kind;
    int m_key = 1;
    // -1 stands for "nothing mapped"; no key used here that succeeds gives it.
    int m_value = -1;
};

// The clock and context come from the BareModule base and the engine is a member. So the engine is
// built after them and destroyed before them, and the context outlives the engine it is attached
// to.
class ViewModelTest : public ::testing::Test, protected kelu::test::BareModule {
protected:
    ViewModelTest() {
        testClock = &clock;
        upstreamComputes = 0;
        context.attachTo(&engine);
    }
    ~ViewModelTest() override { testClock = nullptr; }

    // A view-model as a QML page creates it: in the module's engine, then completed.
    std::unique_ptr<ProbeViewModel> make(ProbeViewModel::Kind kind, int key = 1,
                                         QQmlEngine* in = nullptr) {
        auto model = std::make_unique<ProbeViewModel>(kind);
        // Must come before completion: the model finds its module through the engine of its QML
        // context. Passing another engine in `in` puts it outside the module.
        QQmlEngine::setContextForObject(model.get(), (in ? in : &engine)->rootContext());
        model->classBegin();
        model->setKey(key); // before completion: nothing is subscribed yet
        model->componentComplete();
        return model;
    }
    state::Container& cells() { return context.container(); }

    QQmlEngine engine;
};

TEST_F(ViewModelTest, AnAsyncCellsStatesBecomeTheStatusAndTheMapSeesDataOnly) {
    struct Row {
        const char* name;
        int key;
        AsyncStatus::Value settled;
        int value; // mapped once settled
    };
    const Row rows[] = {
        {"data", 4, AsyncStatus::Ready, 40},
        {"failure", -2, AsyncStatus::Failed, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = make(ProbeViewModel::Kind::Async, row.key);
        EXPECT_EQ(model->status(), AsyncStatus::Loading);
        EXPECT_EQ(model->value(), -1); // no data while loading
        QSignalSpy changed(model.get(), &ViewModel::changed);
        // fetch() waits exactly 100, so this one step settles either row. Status and value change
        // together and give one changed signal.
        clock.advance(100);
        EXPECT_EQ(model->status(), row.settled);
        EXPECT_EQ(model->value(), row.value);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(ViewModelTest, ReloadingShowsLoadingAgainWithoutTheOldData) {
    auto model = make(ProbeViewModel::Kind::Async, 3);
    clock.advance(100);
    ASSERT_EQ(model->value(), 30);
    // The cell runs fetch() again from the current time, so another 100 must pass before 30 is
    // back.
    cells().invalidate(asyncProvider(3));
    EXPECT_EQ(model->status(), AsyncStatus::Loading);
    EXPECT_EQ(model->value(), -1);
    clock.advance(100);
    EXPECT_EQ(model->status(), AsyncStatus::Ready);
    EXPECT_EQ(model->value(), 30);
}

TEST_F(ViewModelTest, APlainCellIsReadyAtOnceAndChangedFiresOnlyWhenTheMapSaysSo) {
    auto model = make(ProbeViewModel::Kind::Plain, 2);
    EXPECT_EQ(model->status(), AsyncStatus::Ready);
    EXPECT_EQ(model->value(), 2001);
    QSignalSpy changed(model.get(), &ViewModel::changed);
    auto& source = cells().notifier(sourceProvider.notifier());
    source.set(5);
    EXPECT_EQ(model->value(), 2005);
    EXPECT_EQ(changed.count(), 1);
    // A holder cell notifies on every replacement; the mapped value is the same.
    const int mapsBefore = model->maps;
    // The upstream cell yields 5 again, so the update stops before it reaches the model and the
    // map is not run.
    source.set(5);
    EXPECT_EQ(model->maps, mapsBefore);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ViewModelTest, WhatCannotBeShownIsFailed) {
    struct Row {
        const char* name;
        ProbeViewModel::Kind kind;
        int key;
        bool inModule;
    };
    const Row rows[] = {
        {"a plain cell that fails", ProbeViewModel::Kind::Plain, -1, true},
        {"bind throws", ProbeViewModel::Kind::Throws, 1, true},
        {"outside a module's engine", ProbeViewModel::Kind::Plain, 1, false},
        {"an async cell outside a module's engine", ProbeViewModel::Kind::Async, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QQmlEngine bare; // no module instance attached
        auto model = make(row.kind, row.key, row.inModule ? &engine : &bare);
        EXPECT_EQ(model->status(), AsyncStatus::Failed);
        EXPECT_EQ(model->value(), -1);
    }
    // The last row asked for key 1 from outside the module, so it must not leave that cell in this
    // module's container.
    EXPECT_FALSE(cells().exists(asyncProvider(1)));
}

TEST_F(ViewModelTest, BindingNoCellShowsReady) {
    auto model = make(ProbeViewModel::Kind::Nothing);
    EXPECT_EQ(model->status(), AsyncStatus::Ready);
}

TEST_F(ViewModelTest, RebindingSubscribesTheNewCellBeforeDroppingTheOld) {
    auto model = make(ProbeViewModel::Kind::Plain, 1);
    ASSERT_EQ(upstreamComputes, 1);
    // Keys 1 and 2 both watch the upstream cell. If key 1 were dropped first, the upstream cell
    // would lose its last watcher and be disposed, and key 2 would compute it a second time.
    model->setKey(2);
    EXPECT_EQ(model->value(), 2001);
    EXPECT_EQ(upstreamComputes, 1); // the shared cell stayed alive across the switch
    EXPECT_FALSE(cells().exists(plainProvider(1)));
    EXPECT_TRUE(cells().exists(plainProvider(2)));
}

TEST_F(ViewModelTest, ARebindAlwaysSaysChanged) {
    // What bind() sets aside from the cell (an empty URL, say) may differ, even when the
    // status and the mapped value do not.
    const ProbeViewModel::Kind kinds[] = {ProbeViewModel::Kind::Plain,
                                          ProbeViewModel::Kind::Nothing};
    for (const ProbeViewModel::Kind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto model = make(kind, 3);
        QSignalSpy changed(model.get(), &ViewModel::changed);
        // The same key as before, so status and value stay equal and the one signal comes from the
        // rebind itself.
        model->setKey(3);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(ViewModelTest, CellsAreSubscribedFromCompletionUntilTheModelGoes) {
    auto model = std::make_unique<ProbeViewModel>(ProbeViewModel::Kind::Plain);
    QQmlEngine::setContextForObject(model.get(), engine.rootContext());
    model->classBegin();
    model->setKey(7);
    EXPECT_FALSE(cells().exists(plainProvider(7)));
    // Loading is also the state before completion, when no cell has been asked for.
    EXPECT_EQ(model->status(), AsyncStatus::Loading);
    model->componentComplete();
    EXPECT_TRUE(cells().exists(plainProvider(7)));
    model.reset();
    EXPECT_FALSE(cells().exists(plainProvider(7)));
    // Disposal runs down the chain: the plain cell was the last watcher of the upstream cell, so
    // both go with the model.
    EXPECT_FALSE(cells().exists(upstreamProvider.cell()));
}

TEST_F(ViewModelTest, AnAsyncResultArrivingAfterARebindIsNotShown) {
    auto model = make(ProbeViewModel::Kind::Async, 1);
    clock.advance(50);
    // Key 2 starts at 50 and ends at 150. At 100 the fetch for key 1 would give 10, which must not
    // appear; at 150 the value is 2 * 10 = 20.
    model->setKey(2);
    clock.advance(50); // key 1 would finish now, but it is no longer shown
    EXPECT_EQ(model->status(), AsyncStatus::Loading);
    EXPECT_EQ(model->value(), -1);
    clock.advance(50);
    EXPECT_EQ(model->value(), 20);
}

} // namespace

#include "ViewModelTest.moc"
