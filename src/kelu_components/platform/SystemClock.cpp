/*
 * Measures time from construction and runs callbacks from Qt's event loop, so pending ones need a
 * running loop. A flag shared with the returned handle decides whether a timeout still calls its
 * function.
 */
#include "kelu_components/platform/SystemClock.h"

#include <QTimer>

namespace kelu {

SystemClock::SystemClock() {
    m_elapsed.start();
}

SystemClock::~SystemClock() = default;

qint64 SystemClock::nowMs() const {
    return m_elapsed.elapsed();
}

TimerHandle SystemClock::schedule(qint64 delayMs, std::function<void()> fn) {
    auto cancelled = std::make_shared<bool>(false);
    auto* timer = new QTimer(&m_context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, cancelled, fn = std::move(fn)] {
        // Deleting the timer directly would destroy this lambda while it runs.
        timer->deleteLater();
        if (*cancelled)
            return;
        *cancelled = true;
        ++m_wakeUps;
        fn();
    });
    timer->start(static_cast<int>(std::max<qint64>(0, delayMs)));
    return TimerHandle(cancelled);
}

} // namespace kelu
