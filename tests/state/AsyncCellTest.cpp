/*
 * Drives asynchronous cells through loading, data and error by moving a manual clock, so no test
 * waits in real time. The fetches reach the fixture's Backend through one global pointer, which
 * SetUp sets and TearDown clears, so a fetch may start or resume only while a test runs. Listeners
 * record what the container publishes, and reads show the state in between.
 */
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/platform/SleepFor.h"
#include "kelu_components/state/State.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kelu::state;
using kelu::ManualClock;

namespace {

// The fake service: each fetch takes 100 ms on the manual clock and returns the source value.
struct Backend {
    ManualClock clock;
    int source = 1;
    bool fail = false;
    int fetches = 0;
};
// A global, because the cells below are file-level constants whose build functions cannot capture
// a fixture.
Backend* backend = nullptr;

class SourceNotifier : public Notifier<int> {
public:
    int build() override { return 0; }
    void set(int v) { setState(v); }
};
const NotifierProvider<SourceNotifier> triggerProvider("triggerProvider");

// The result tells which inputs were used: source 1 with trigger 7 gives 107. Both fail and source
// are read after the wait, so changing them during a fetch affects that fetch.
QCoro::Task<int> fetchValue(int trigger) {
    ++backend->fetches;
    co_await kelu::sleepFor(backend->clock, 100);
    if (backend->fail)
        throw std::runtime_error("fetch failed");
    co_return backend->source * 100 + trigger;
}

// The watch runs before the coroutine is created, so a new trigger value restarts the fetch even
// while it waits.
const FutureProvider<int> fetchedProvider("fetchedProvider", [](Ref& ref) {
    return fetchValue(ref.watch(triggerProvider.cell()));
});

class ListNotifier : public AsyncNotifier<int> {
public:
    QCoro::Task<int> build() override { return fetchValue(0); }
    void put(int v) { setState(AsyncValue<int>::data(v)); }
};
const AsyncNotifierProvider<ListNotifier> listProvider("listProvider");

// Members are destroyed in reverse order, so the container goes before the clock its fetches wait
// on.
class AsyncCells : public ::testing::Test {
protected:
    void SetUp() override { backend = &fake; }
    void TearDown() override { backend = nullptr; }
    Backend fake;
    Container container;
};

} // namespace

TEST_F(AsyncCells, LoadingThenDataThenLoadingKeepsThePreviousData) {
    std::vector<AsyncValue<int>> heard;
    auto sub = container.listen<AsyncValue<int>>(
        fetchedProvider.cell(), [&](const AsyncValue<int>& v) { heard.push_back(v); });
    EXPECT_TRUE(container.read(fetchedProvider.cell()).isLoading());
    EXPECT_FALSE(container.read(fetchedProvider.cell()).hasValue());
    fake.clock.advance(100);
    ASSERT_TRUE(container.read(fetchedProvider.cell()).hasData());
    EXPECT_EQ(container.read(fetchedProvider.cell()).requireValue(), 100);

    fake.source = 2;
    container.invalidate(fetchedProvider.cell());
    const auto& reloading = container.read(fetchedProvider.cell());
    EXPECT_TRUE(reloading.isLoading());
    EXPECT_EQ(reloading.valueOrNull(), 100);
    fake.clock.advance(100);
    EXPECT_EQ(container.read(fetchedProvider.cell()).requireValue(), 200);
    // Data 100, loading that still carries 100, then data 200. The first loading state is not
    // reported to the listener.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[1].isLoading());
}

TEST_F(AsyncCells, ASupersededComputationNeverPublishes) {
    std::vector<int> values;
    auto sub =
        container.listen<AsyncValue<int>>(fetchedProvider.cell(), [&](const AsyncValue<int>& v) {
            if (v.hasData())
                values.push_back(v.requireValue());
        });
    fake.clock.advance(50);
    container.notifier(triggerProvider.notifier()).set(7); // restarts the fetch
    fake.clock.advance(60);                                // the first fetch ends here, superseded
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(container.read(fetchedProvider.cell()).isLoading());
    fake.clock.advance(40);
    // The second fetch began at 50 ms and ends at 150 ms with 1 * 100 + 7. A published first fetch
    // would have added 100 in front.
    EXPECT_EQ(values, std::vector<int>{107});
    EXPECT_EQ(fake.fetches, 2);
}

TEST_F(AsyncCells, ErrorKeepsThePreviousDataAndDisposalDuringAFetchIsSilent) {
    {
        auto sub = container.listenAny(fetchedProvider.cell(), [] {});
        fake.clock.advance(100);
        fake.fail = true;
        container.invalidate(fetchedProvider.cell());
        fake.clock.advance(100);
        const auto& failed = container.read(fetchedProvider.cell());
        ASSERT_TRUE(failed.hasError());
        EXPECT_EQ(failed.valueOrNull(), 100);
        // The kept value is reachable only through valueOrNull; requireValue rethrows the fetch
        // error.
        EXPECT_THROW(failed.requireValue(), std::runtime_error);

        container.invalidate(fetchedProvider.cell()); // a fetch in flight...
    }
    EXPECT_FALSE(container.exists(fetchedProvider.cell())); // ...when its cell goes
    fake.clock.advance(100);
    EXPECT_FALSE(container.exists(fetchedProvider.cell()));
}

TEST_F(AsyncCells, AsyncHolderReplacesItsState) {
    int notifications = 0;
    auto sub = container.listenAny(listProvider.cell(), [&] { ++notifications; });
    fake.clock.advance(100);
    EXPECT_EQ(container.read(listProvider.cell()).requireValue(), 100);
    container.notifier(listProvider.notifier()).put(5);
    container.notifier(listProvider.notifier()).put(5);
    EXPECT_EQ(container.read(listProvider.cell()).requireValue(), 5);
    // One for the finished fetch and one for each put, although the second put stores an equal
    // value.
    EXPECT_EQ(notifications, 3);
}
