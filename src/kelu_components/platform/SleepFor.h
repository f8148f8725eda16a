#pragma once

#include "kelu_components/platform/Clock.h"

#include <coroutine>

namespace kelu {

// `co_await sleepFor(clock, ms)`: resumes the coroutine on the clock after `ms`.
class SleepFor {
public:
    SleepFor(Clock& clock, qint64 ms)
        : m_clock(clock)
        , m_ms(ms) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        m_handle = m_clock.schedule(m_ms, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Clock& m_clock;
    qint64 m_ms;
    TimerHandle m_handle;
};

inline SleepFor sleepFor(Clock& clock, qint64 ms) {
    return SleepFor(clock, ms);
}

} // namespace kelu
