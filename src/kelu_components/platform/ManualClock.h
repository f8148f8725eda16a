#pragma once

#include "kelu_components/platform/Clock.h"

#include <map>
#include <utility>

namespace kelu {

// Test time: stands still until advanced; advancing runs every due call in time order, each with
// nowMs() set to its own due time.
class ManualClock final : public Clock {
public:
    // Calls due at one instant beyond this many end the advance with std::logic_error.
    static constexpr int kMaxCallsAtOneInstant = 100000;

    explicit ManualClock(qint64 startMs = 0)
        : m_now(startMs) {}

    qint64 nowMs() const override { return m_now; }
    TimerHandle schedule(qint64 delayMs, std::function<void()> fn) override;

    // Moves time forward by `ms`, running what falls due on the way (also calls scheduled
    // by those calls, when they fall inside the window).
    void advance(qint64 ms);
    void advanceTo(qint64 ms);
    // Runs the calls due now (for example those scheduled with delay 0).
    void runDue() { advance(0); }

    // Scheduled calls not yet run nor cancelled.
    int pendingCount() const;
    // Due time of the next pending call, or -1.
    qint64 nextDueMs() const;

private:
    struct Entry {
        std::function<void()> fn;
        std::shared_ptr<bool> cancelled;
    };
    qint64 m_now;
    quint64 m_sequence = 0;
    std::map<std::pair<qint64, quint64>, Entry> m_queue;
};

} // namespace kelu
