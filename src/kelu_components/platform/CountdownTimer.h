#pragma once

#include "kelu_components/platform/Clock.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace kelu {

// A count-down of a preset duration on the module clock.
//
// The remaining time is the preset minus the summed running time (start to stop). While running,
// the published whole-second value is (remaining - 1) / 1000 rounded down, so a preset of P
// seconds publishes P-1 at the start, P-2 one second later, ..., 0 at P-1 seconds and ends at P
// seconds. Before the first start (and after reset) the value is the preset's whole seconds.
// The timer sleeps until the next whole-second boundary instead of polling.
class CountdownTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    using SecondAction = std::function<void(int value)>;
    using EndAction = std::function<void()>;

    CountdownTimer(Clock& clock, qint64 presetMs, EndAction onEnd, SecondAction onSecond,
                   QObject* parent = nullptr);
    ~CountdownTimer() override;

    // Nothing when running. Once the remaining time is 0, a start ends the timer again at once.
    void start();
    // Nothing when stopped.
    void stop();
    // Stops without the end action, gives back the full preset and publishes its whole seconds.
    void reset();
    // Stops for good: no more callbacks, start does nothing.
    void dispose();

    bool isRunning() const { return m_running; }
    bool isDisposed() const { return m_disposed; }
    // The current whole-second value (what a display shows).
    int value() const { return m_value; }
    qint64 presetMs() const { return m_presetMs; }
    qint64 remainingMs() const;

signals:
    void valueChanged(int value);
    void runningChanged(bool running);

private:
    qint64 runningMs() const;
    int valueFor(qint64 remainingMs) const;
    // Publishes the value for the current remaining time; ends the run at 0. False when a
    // callback stopped, reset or destroyed the timer.
    bool evaluate();
    void publish(int value);
    void scheduleNext();
    void setRunning(bool running);

    Clock& m_clock;
    qint64 m_presetMs;
    EndAction m_onEnd;
    SecondAction m_onSecond;

    bool m_running = false;
    bool m_disposed = false;
    qint64 m_accumulatedMs = 0; // running time of the finished runs
    qint64 m_startedAtMs = 0;   // clock time of the current run's start
    int m_value = 0;
    std::optional<int> m_lastPublished; // last value given to the per-second action
    TimerHandle m_wake;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace kelu
