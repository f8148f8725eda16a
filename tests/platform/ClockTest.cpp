/*
 * Exercises a clock that is moved by hand: callbacks are scheduled with a delay, and advance()
 * runs the due ones on the spot, each seeing its own due time as now. The cases cover ordering,
 * cancelling, a call that reschedules itself at the same instant, and a coroutine that sleeps on
 * the clock. As time moves through advance(), the expected times are exact.
 */
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/platform/SleepFor.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using kelu::ManualClock;

TEST(ManualClock, RunsDueCallsInTimeOrderWithTheirOwnNow) {
    ManualClock clock;
    std::vector<std::pair<int, qint64>> fired;
    clock.schedule(300, [&] { fired.emplace_back(3, clock.nowMs()); });
    clock.schedule(100, [&] {
        fired.emplace_back(1, clock.nowMs());
        // Scheduled from within the call at 100, so it is due at 150 and still runs inside the
        // same advance to 250.
        clock.schedule(50, [&] { fired.emplace_back(2, clock.nowMs()); });
    });
    auto cancelled = clock.schedule(200, [&] { fired.emplace_back(99, clock.nowMs()); });
    cancelled.cancel();

    clock.advance(250);
    EXPECT_EQ(fired, (std::vector<std::pair<int, qint64>>{{1, 100}, {2, 150}}));
    EXPECT_EQ(clock.nowMs(), 250);
    // What is left is the call due at 300; the cancelled one is not counted.
    EXPECT_EQ(clock.pendingCount(), 1);
    clock.advance(50);
    EXPECT_EQ(fired.back(), (std::pair<int, qint64>{3, 300}));
    EXPECT_EQ(clock.wakeUps(), 3u);
    EXPECT_FALSE(cancelled.isActive());
}

TEST(ManualClock, ACallReschedulingItselfWithoutDelayFailsInsteadOfHanging) {
    ManualClock clock;
    std::function<void()> again;
    int calls = 0;
    again = [&] {
        ++calls;
        clock.schedule(0, again);
    };
    clock.schedule(10, again);
    try {
        clock.advance(20);
        ADD_FAILURE() << "the advance ended";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "a scheduled call keeps rescheduling itself without delay");
    }
    // One call more than the limit runs before advance() throws, and time stays at 10 instead of
    // reaching 20.
    EXPECT_EQ(calls, ManualClock::kMaxCallsAtOneInstant + 1);
    EXPECT_EQ(clock.nowMs(), 10);

    // Many calls that are merely due together all run.
    ManualClock busy;
    int ran = 0;
    for (int i = 0; i < 1000; ++i)
        busy.schedule(5, [&] { ++ran; });
    busy.advance(5);
    EXPECT_EQ(ran, 1000);
}

namespace {
QCoro::Task<> sleeper(kelu::Clock& clock, std::vector<qint64>& log) {
    co_await kelu::sleepFor(clock, 700);
    log.push_back(clock.nowMs());
    co_await kelu::sleepFor(clock, 2000);
    log.push_back(clock.nowMs());
}
} // namespace

TEST(ManualClock, SleepForResumesOnTheClock) {
    ManualClock clock;
    std::vector<qint64> log;
    auto task = sleeper(clock, log);
    clock.advance(699);
    EXPECT_TRUE(log.empty());
    clock.advance(1);
    EXPECT_EQ(log, std::vector<qint64>{700});
    // The second sleep starts at 700, so it ends at 2700 although this advance runs on to 5700.
    clock.advance(5000);
    EXPECT_EQ(log, (std::vector<qint64>{700, 2700}));
    EXPECT_TRUE(task.isReady());
}
