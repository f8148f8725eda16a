/*
 * Counts a preset time down on the module clock, handing out whole-second values and an end
 * action. A start evaluates at once and books one wake-up for the next second boundary; each
 * wake-up evaluates and books the following one. Callbacks may stop, reset or destroy the timer,
 * so evaluate and publish hold a copy of the m_alive token and look at it before they touch
 * members again.
 */
#include "kelu_components/platform/CountdownTimer.h"

#include <algorithm>

namespace kelu {

CountdownTimer::CountdownTimer(Clock& clock, qint64 presetMs, EndAction onEnd,
                               SecondAction onSecond, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_presetMs(std::max<qint64>(0, presetMs))
    , m_onEnd(std::move(onEnd))
    , m_onSecond(std::move(onSecond))
    , m_value(static_cast<int>(m_presetMs / 1000)) {}

CountdownTimer::~CountdownTimer() {
    *m_alive = false;
    m_wake.cancel();
}

qint64 CountdownTimer::runningMs() const {
    return m_accumulatedMs + (m_running ? m_clock.nowMs() - m_startedAtMs : 0);
}

qint64 CountdownTimer::remainingMs() const {
    return std::max<qint64>(0, m_presetMs - runningMs());
}

// With 3000 ms or 2001 ms left the value is 2; at 2000 ms it becomes 1.
int CountdownTimer::valueFor(qint64 remainingMs) const {
    return remainingMs <= 0 ? 0 : static_cast<int>((remainingMs - 1) / 1000);
}

void CountdownTimer::start() {
    if (m_running || m_disposed)
        return;
    m_startedAtMs = m_clock.nowMs();
    setRunning(true);
    if (!m_running)
        return;
    if (evaluate())
        scheduleNext();
}

void CountdownTimer::stop() {
    if (!m_running)
        return;
    m_wake.cancel();
    // Folds this run into the sum, so the next start continues from the same remaining time.
    m_accumulatedMs += m_clock.nowMs() - m_startedAtMs;
    setRunning(false);
}

void CountdownTimer::reset() {
    if (m_disposed)
        return;
    m_wake.cancel();
    m_accumulatedMs = 0;
    const bool wasRunning = m_running;
    m_running = false;
    auto alive = m_alive;
    if (wasRunning)
        emit runningChanged(false);
    if (*alive)
        publish(static_cast<int>(m_presetMs / 1000));
}

void CountdownTimer::dispose() {
    if (m_disposed)
        return;
    stop();
    m_disposed = true;
    m_wake.cancel();
    m_onEnd = nullptr;
    m_onSecond = nullptr;
}

bool CountdownTimer::evaluate() {
    auto alive = m_alive;
    const qint64 remaining = remainingMs();
    const int value = valueFor(remaining);
    if (!m_lastPublished || *m_lastPublished != value) {
        publish(value);
        if (!*alive || !m_running)
            return false;
    }
    if (remaining > 0)
        return true;
    // Stopped before the end action runs, so that the action can reset and start this timer again;
    // start does nothing while m_running is set.
    stop();
    if (*alive && m_onEnd) {
        auto onEnd = m_onEnd; // the action may replace or destroy the timer
        onEnd();
    }
    return false;
}

void CountdownTimer::publish(int value) {
    auto alive = m_alive;
    m_lastPublished = value;
    if (m_value != value) {
        m_value = value;
        emit valueChanged(value);
        if (!*alive)
            return;
    }
    if (m_onSecond) {
        auto onSecond = m_onSecond;
        onSecond(value);
    }
}

// With 2500 ms left the value is 2 and the wake-up comes after 500 ms; with exactly 3000 ms left
// it comes after 1000 ms.
void CountdownTimer::scheduleNext() {
    const qint64 remaining = remainingMs();
    // The value v holds until the remaining time falls to v seconds; the end comes at 0.
    const qint64 delay = remaining - qint64(valueFor(remaining)) * 1000;
    m_wake = m_clock.schedule(delay, [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (auto token = alive.lock(); !token || !*token || !m_running)
            return;
        if (evaluate())
            scheduleNext();
    });
}

void CountdownTimer::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}

} // namespace kelu
