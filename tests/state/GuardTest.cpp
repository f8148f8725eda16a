#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/platform/SleepFor.h"
#include "kelu_components/state/State.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace kelu::state;
using kelu::ManualClock;

namespace {

// Each computation takes two 100 ms steps; `stepsAfterFirstWait` counts the second steps that
// ran, so a superseded computation that went on shows up.
struct Steps {
    ManualClock clock;
    int started = 0;
    int stepsAfterFirstWait = 0;
    bool failSecondStep = false;
};
Steps* steps = nullptr;

QCoro::Task<int> waitStep(int value) {
    co_await kelu::sleepFor(steps->clock, 100);
    co_return value;
}

// The guard is taken by value, so the coroutine frame keeps its own copy across the waits. A
// superseded guard throws out of await, which is why the counter after it stays untouched. With
// trigger 1, first is 1, second is 2 and the result is 20.
QCoro::Task<int> twoSteps(Guard guard, int trigger) {
    ++steps->started;
    const int first = co_await guard.await(waitStep(trigger));
    ++steps->stepsAfterFirstWait;
    if (steps->failSecondStep)
        throw std::runtime_error("second step failed");
    const int second = co_await guard.await(waitStep(first + 1));
    co_return second * 10;
}

class TriggerNotifier : public Notifier<int> {
public:
    int build() override { return 1; }
    void set(int v) { setState(v); }
};
const NotifierProvider<TriggerNotifier> triggerCell("triggerCell");

// Both arguments are evaluated before the coroutine starts, so the guard belongs to this
// computation and the trigger is already watched when the first wait begins.
const FutureProvider<int> twoStepProvider("twoStepProvider", [](Ref& ref) {
    return twoSteps(ref.guard(), ref.watchValue(triggerCell.cell()));
});

// An async holder whose build keeps a member set after its waits (only while current).
class RememberingNotifier : public AsyncNotifier<int> {
public:
    QCoro::Task<int> build() override {
        // A local copy lives in the coroutine frame, so it can still be asked after the wait when
        // the notifier itself is gone.
        const Guard guard = this->guard();
        const int value = co_await guard.await(waitStep(7));
        ++steps->stepsAfterFirstWait;
        m_seen.push_back(value); // a member: this object is alive only while current
        co_return value;
    }
    const std::vector<int>& seen() const { return m_seen; }

private:
    std::vector<int> m_seen;
};
const AsyncNotifierProvider<RememberingNotifier> rememberingProvider("rememberingProvider");

class Guards : public ::testing::Test {
protected:
    void SetUp() override { steps = &fake; }
    void TearDown() override { steps = nullptr; }
    Steps fake;
    Container container;
};

TEST_F(Guards, ASupersededComputationStopsAtItsNextAwait) {
    // The lambdas capture nothing, so they convert to plain function pointers, and each row gets
    // its container as an argument.
    struct Row {
        const char* name;
        void (*supersede)(Container&);
    };
    const Row rows[] = {
        {"its source changed", [](Container& c) { c.notifier(triggerCell.notifier()).set(2); }},
        {"it was invalidated", [](Container& c) { c.invalidate(twoStepProvider.cell()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own clock and zeroed counters. It is declared before the container,
        // so it outlives the cells that wait on its clock.
        Steps local;
        steps = &local;
        Container c;
        std::vector<AsyncValue<int>> heard;
        auto sub = c.listen<AsyncValue<int>>(twoStepProvider,
                                             [&](const AsyncValue<int>& v) { heard.push_back(v); });
        c.read(twoStepProvider.cell());
        local.clock.advance(50);
        row.supersede(c);
        // The second computation must be running from 50 ms on, so that its first wait ends at 150
        // ms, clear of the first one's end at 100 ms.
        c.read(twoStepProvider.cell());
        local.clock.advance(50); // the first computation's first wait ends: it stops here
        EXPECT_EQ(local.started, 2);
        EXPECT_EQ(local.stepsAfterFirstWait, 0);
        // Moves from 100 to 300 ms, past both waits of the second computation, which end at 150
        // and 250 ms.
        local.clock.advance(200);
        EXPECT_EQ(local.stepsAfterFirstWait, 1); // only the current one went on
        ASSERT_TRUE(c.read(twoStepProvider.cell()).hasData());
        const int trigger = c.read(triggerCell.cell());
        // The changed source leaves trigger 2 and gives 30; the invalidated row keeps trigger 1
        // and gives 20.
        EXPECT_EQ(*c.read(twoStepProvider.cell()).valueOrNull(), (trigger + 1) * 10);
        for (const AsyncValue<int>& v : heard)
            EXPECT_FALSE(v.hasError()); // the stop is never published as a failure
    }
    // The row's local Steps is gone, so the global must not keep pointing at it.
    steps = &fake;
}

TEST_F(Guards, ACurrentComputationRunsThroughAndItsOwnFailureIsPublished) {
    fake.failSecondStep = true;
    auto sub = container.listen<AsyncValue<int>>(twoStepProvider, [](const AsyncValue<int>&) {});
    container.read(twoStepProvider.cell());
    // One wait is enough, because the failure comes right after it and the second wait never
    // starts.
    fake.clock.advance(100);
    const AsyncValue<int>& value = container.read(twoStepProvider.cell());
    ASSERT_TRUE(value.hasError());
    try {
        // Rethrown to show that the coroutine's own exception arrives with its type and text
        // intact.
        std::rethrow_exception(value.error());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second step failed");
    }
}

TEST_F(Guards, AHolderDisposedDuringItsBuildNeverTouchesItsMembers) {
    {
        auto sub = container.listen<AsyncValue<int>>(rememberingProvider.cell(),
                                                     [](const AsyncValue<int>&) {});
        fake.clock.advance(50);
    } // the last listener goes: the notifier is destroyed mid-build
    EXPECT_FALSE(container.exists(rememberingProvider.cell()));
    fake.clock.advance(100);
    // The wait ended at 100 ms, after the notifier was destroyed; zero means the lines that touch
    // m_seen were not reached.
    EXPECT_EQ(fake.stepsAfterFirstWait, 0);

    auto sub = container.listen<AsyncValue<int>>(rememberingProvider.cell(),
                                                 [](const AsyncValue<int>&) {});
    fake.clock.advance(100);
    // A single 7 shows a new notifier that ran its build once.
    EXPECT_EQ(container.notifier(rememberingProvider.notifier()).seen(), std::vector<int>{7});
}

TEST(Guard, IsCurrentUntilItsSourceRenewsOrEnds) {
    Guard never;
    EXPECT_FALSE(never.current());
    EXPECT_THROW(never.check(), Superseded);

    auto source = std::make_unique<GuardSource>();
    const Guard taken = source->guard();
    const Guard copy = taken;
    const Guard sameRequest = source->guard(); // taken again without renewing: still current
    EXPECT_TRUE(taken);
    EXPECT_TRUE(sameRequest);
    EXPECT_NO_THROW(taken.check());
    const Guard newer = source->renew(); // a newer request supersedes every earlier one
    EXPECT_FALSE(taken);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(sameRequest);
    EXPECT_THROW(taken.check(), Superseded);
    EXPECT_TRUE(newer);
    source->supersede();
    EXPECT_FALSE(newer);
    const Guard last = source->guard();
    EXPECT_TRUE(last);
    source.reset(); // its owner went
    EXPECT_FALSE(last);
}

// An object's requests: each renews the object's source, so a newer one or the object's end
// stops an earlier one publishing.
struct Requester {
    GuardSource requests;
    std::vector<int> published;
};

QCoro::Task<> request(ManualClock& clock, Requester& owner, int value, qint64 ms) {
    const Guard guard = owner.requests.renew();
    co_await kelu::sleepFor(clock, ms);
    if (guard) // `owner` may be gone otherwise
        owner.published.push_back(value);
}

TEST(GuardSource, OnlyTheNewestRequestOfALiveObjectPublishes) {
    ManualClock clock;
    auto owner = std::make_unique<Requester>();
    auto slow = request(clock, *owner, 1, 200);
    auto fast = request(clock, *owner, 2, 100);
    clock.advance(300);
    EXPECT_EQ(owner->published, std::vector<int>{2}); // the first, answered last, is dropped

    auto late = request(clock, *owner, 3, 100);
    owner.reset();
    clock.advance(100); // answered after its object went: touches nothing
    SUCCEED();
}

// --- a family of holder cells ---

class TallyNotifier : public Notifier<int> {
public:
    // The family key comes in through arg, so key 2 starts at 200.
    int build() override { return arg<int>() * 100; }
    void add(int n) { setState(state() + n); }
};
const NotifierProviderFamily<TallyNotifier, int> tallyFamily("tallyFamily");

TEST(NotifierFamily, EachKeyHoldsItsOwnStateUntilItsLastListenerGoes) {
    Container container;
    int heardFirst = 0;
    auto first = container.listen<int>(tallyFamily(1), [&](const int&) { ++heardFirst; });
    {
        auto second = container.listen<int>(tallyFamily(2), [](const int&) {});
        // The family's notifier and its cell lead to the same state: 200 + 5 is read back as 205
        // below, while key 1 stays at 100.
        container.notifier(tallyFamily.notifier(2)).add(5);
        EXPECT_EQ(container.read(tallyFamily(1)), 100);
        EXPECT_EQ(container.read(tallyFamily(2)), 205);
        EXPECT_EQ(heardFirst, 0);
    }
    EXPECT_FALSE(container.exists(tallyFamily(2)));
    container.notifier(tallyFamily.notifier(1)).add(1);
    EXPECT_EQ(container.read(tallyFamily(1)), 101);
    EXPECT_EQ(heardFirst, 1);
    EXPECT_EQ(container.read(tallyFamily(2)), 200); // a fresh one from build
}

} // namespace
