/*
 * Gives count-down screens their timer and the shown value. A derived class calls startCountdown()
 * from its start() and reacts in countdownEnded().
 */
#include "WorkoutSessionCountdownModel.h"

#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu::workout {

WorkoutSessionCountdownModel::WorkoutSessionCountdownModel(QObject* parent)
    : WorkoutSessionScreenModel(parent) {}

WorkoutSessionCountdownModel::~WorkoutSessionCountdownModel() {
    if (m_timer)
        m_timer->dispose();
}

// Set this before startCountdown(), which fixes the timer's length; a later change does not reach
// a running timer.
void WorkoutSessionCountdownModel::setSeconds(int seconds) {
    if (m_seconds == seconds)
        return;
    m_seconds = seconds;
    emit secondsChanged();
    emit valueChanged();
}

void WorkoutSessionCountdownModel::startCountdown() {
    // One second more than shown: the display starts at `seconds` and holds 0 for a second.
    m_timer = std::make_unique<CountdownTimer>(
        context()->clock(), (static_cast<qint64>(m_seconds) + 1) * 1000,
        [this] { countdownEnded(); }, [this](int) { emit valueChanged(); });
    // With 5 seconds the timer gets (5 + 1) * 1000 = 6000 ms. Widening to qint64 first keeps that
    // product from overflowing an int.
    m_timer->start();
    emit valueChanged();
}

int WorkoutSessionCountdownModel::value() const {
    return m_timer ? m_timer->value() : m_seconds + 1;
}

QString WorkoutSessionCountdownModel::timerText() const {
    return toMinutesFormat(value());
}

} // namespace kelu::workout
