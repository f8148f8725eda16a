#pragma once

#include "kelu_components/platform/Clock.h"

#include <QElapsedTimer>
#include <QObject>

namespace kelu {

// Real time: a monotonic QElapsedTimer and precise single-shot QTimers.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    qint64 nowMs() const override;
    TimerHandle schedule(qint64 delayMs, std::function<void()> fn) override;

private:
    QElapsedTimer m_elapsed;
    QObject m_context; // owns the pending timers; they die with the clock
};

} // namespace kelu
