#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/platform/ManualClock.h"

#include <gtest/gtest.h>
#include <ostream>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using kelu::CountdownTimer;
using kelu::ManualClock;

namespace {

// One observed callback: the clock time and "v<value>" or "end".
struct Event {
    qint64 atMs;
    std::string what;
    bool operator==(const Event&) const = default;
};

void PrintTo(const Event& e, std::ostream* os) {
    *os << e.what << "@" << e.atMs;
}

struct Recorder {
    ManualClock clock;
    std::vector<Event> events;
    std::unique_ptr<CountdownTimer> timer;

    explicit Recorder(qint64 presetMs) {
        timer = std::make_unique<CountdownTimer>(
            clock, presetMs,
            [this] {
                events.push_back({clock.nowMs(), "end"});
            },
            [this](int v) {
                events.push_back({clock.nowMs(), "v" + std::to_string(v)});
            });
    }
};

// The full run of a preset of `seconds`, started at `startMs`.
std::vector<Event> fullRun(int seconds, qint64 startMs = 0) {
    std::vector<Event> out;
    for (int i = 0; i < seconds; ++i)
        out.push_back({startMs + i * 1000, "v" + std::to_string(seconds - 1 - i)});
    out.push_back({startMs + seconds * 1000, "end"});
    return out;
}

} // namespace

class CountdownFullRun : public ::testing::TestWithParam<int> {};

TEST_P(CountdownFullRun, PublishesEachSecondAndEndsOnceAtThePreset) {
    const int seconds = GetParam();
    Recorder r(seconds * 1000);
    EXPECT_EQ(r.timer->value(), seconds);
    r.clock.advance(5000); // time before the start does not count
    r.timer->start();
    r.clock.advance(seconds * 1000 + 10000);

    std::vector<Event> expected = fullRun(seconds, 5000);
    if (seconds == 0) // nothing was published yet, so the run publishes its 0 before ending
        expected = {{5000, "v0"}, {5000, "end"}};
    EXPECT_EQ(r.events, expected);
    EXPECT_FALSE(r.timer->isRunning());
    EXPECT_EQ(r.timer->value(), 0);
    EXPECT_EQ(r.timer->remainingMs(), 0);
    // One wake per whole-second boundary (and none for a zero preset), never polling.
    EXPECT_EQ(r.clock.wakeUps(), quint64(seconds));
    EXPECT_EQ(r.clock.pendingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Presets, CountdownFullRun, ::testing::Values(30, 1, 0));

TEST(CountdownTimer, SleepsUntilTheNextWholeSecond) {
    Recorder r(30000);
    r.timer->start();
    EXPECT_EQ(r.clock.nextDueMs(), 1000);
    r.clock.advance(1000);
    EXPECT_EQ(r.clock.nextDueMs(), 2000);
    r.clock.advance(400);
    r.timer->stop();
    EXPECT_EQ(r.clock.pendingCount(), 0);
    r.clock.advance(10000);
    r.timer->start();
    EXPECT_EQ(r.clock.nextDueMs(), 11400 + 600);
}

// Steps: positive = advance ms, 's' = start, 'p' = stop (pause), 'r' = reset.
struct Script {
    const char* name;
    qint64 presetMs;
    std::vector<std::variant<qint64, char>> steps;
    std::vector<Event> expected;
};

// Cases print as their names in test logs.
void PrintTo(const Script& c, std::ostream* os) {
    *os << c.name;
}

class CountdownScript : public ::testing::TestWithParam<Script> {};

TEST_P(CountdownScript, PublishesTheExpectedSchedule) {
    const Script& s = GetParam();
    Recorder r(s.presetMs);
    for (const auto& step : s.steps) {
        if (std::holds_alternative<qint64>(step)) {
            r.clock.advance(std::get<qint64>(step));
            continue;
        }
        switch (std::get<char>(step)) {
        case 's':
            r.timer->start();
            break;
        case 'p':
            r.timer->stop();
            break;
        case 'r':
            r.timer->reset();
            break;
        }
    }
    EXPECT_EQ(r.events, s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CountdownScript,
    ::testing::Values(
        // Paused half-way through a second: the paused time does not count, the rest of that
        // second is served after the resume.
        Script{
            "pauseMidSecond",
            5000,
            {'s', qint64(1500), 'p', qint64(10000), 's', qint64(10000)},
            {{0, "v4"}, {1000, "v3"}, {12000, "v2"}, {13000, "v1"}, {14000, "v0"}, {15000, "end"}}},
        // Pause exactly on a boundary: resuming republishes nothing.
        Script{"pauseOnBoundary",
               3000,
               {'s', qint64(1000), 'p', qint64(500), 's', qint64(5000)},
               {{0, "v2"}, {1000, "v1"}, {2500, "v0"}, {3500, "end"}}},
        // Start and stop while running / stopped are without effect.
        Script{"repeatedStartStop",
               2000,
               {'s', qint64(300), 's', qint64(900), 'p', 'p', qint64(100), 's', qint64(5000)},
               {{0, "v1"}, {1000, "v0"}, {2100, "end"}}},
        // Reset while running: stops without the end action and republishes the preset.
        Script{"resetWhileRunning",
               3000,
               {'s', qint64(1200), 'r', qint64(5000), 's', qint64(5000)},
               {{0, "v2"},
                {1000, "v1"},
                {1200, "v3"},
                {6200, "v2"},
                {7200, "v1"},
                {8200, "v0"},
                {9200, "end"}}},
        // Reset before any start still publishes the preset.
        Script{"resetBeforeStart", 2000, {'r'}, {{0, "v2"}}},
        // After reaching 0 every start ends again at once; only reset gives the time back.
        Script{"startAfterEnd",
               1000,
               {'s', qint64(2000), 's', qint64(100), 's', 'r', 's', qint64(1000)},
               {{0, "v0"},
                {1000, "end"},
                {2000, "end"},
                {2100, "end"},
                {2100, "v1"},
                {2100, "v0"},
                {3100, "end"}}},
        // A preset that is not whole seconds: the first value covers the odd part.
        Script{"fractionalPreset",
               2500,
               {'s', qint64(5000)},
               {{0, "v2"}, {500, "v1"}, {1500, "v0"}, {2500, "end"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountdownTimer, ValueAndRunningSignalsFollowThePublishedValues) {
    Recorder r(3000);
    std::vector<int> values;
    std::vector<bool> running;
    QObject::connect(r.timer.get(), &CountdownTimer::valueChanged,
                     [&](int v) { values.push_back(v); });
    QObject::connect(r.timer.get(), &CountdownTimer::runningChanged,
                     [&](bool b) { running.push_back(b); });
    r.timer->start();
    r.clock.advance(1500);
    EXPECT_EQ(r.timer->remainingMs(), 1500);
    r.timer->stop();
    r.timer->start();
    r.clock.advance(5000);
    EXPECT_EQ(values, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(running, (std::vector<bool>{true, false, true, false}));
}

TEST(CountdownTimer, CallbacksMayStopResetOrDestroyTheTimer) {
    ManualClock clock;
    std::vector<int> seen;
    std::unique_ptr<CountdownTimer> timer;
    timer = std::make_unique<CountdownTimer>(
        clock, 5000, [&] { timer.reset(); },
        [&](int v) {
            seen.push_back(v);
            if (v == 3)
                timer->stop();
        });
    timer->start();
    clock.advance(3000);
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->remainingMs(), 4000);
    timer->start();
    clock.advance(10000); // the end action destroys the timer
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(CountdownTimer, DisposedTimerStaysSilent) {
    Recorder r(3000);
    r.timer->start();
    r.clock.advance(1000);
    r.timer->dispose();
    r.timer->start();
    r.timer->reset();
    r.clock.advance(10000);
    EXPECT_EQ(r.events, (std::vector<Event>{{0, "v2"}, {1000, "v1"}}));
    EXPECT_EQ(r.clock.pendingCount(), 0);
}
