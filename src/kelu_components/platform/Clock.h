#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace kelu {

// A scheduled call that can be cancelled; cancelling twice or after it ran does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<bool> cancelled)
        : m_cancelled(std::move(cancelled)) {}

    void cancel() {
        if (m_cancelled)
            *m_cancelled = true;
    }
    bool isActive() const { return m_cancelled && !*m_cancelled; }

private:
    std::shared_ptr<bool> m_cancelled;
};

// The module's time source. Every timer that decides behaviour runs on it, so tests can drive
// time with ManualClock instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary, fixed origin; never goes backwards.
    virtual qint64 nowMs() const = 0;

    // Calls `fn` once, `delayMs` from now (0 or less: on the next turn).
    virtual TimerHandle schedule(qint64 delayMs, std::function<void()> fn) = 0;

    // How many scheduled calls have fired so far (for wake-up measurements).
    quint64 wakeUps() const { return m_wakeUps; }

protected:
    quint64 m_wakeUps = 0;
};

} // namespace kelu
