/*
 * Gives session screens a count-down that ends in tapNext(). A subclass calls countFrom() while
 * taking its state; opened() then builds the timer from those seconds, so the order matters.
 */
#include "WorkoutSessionCountdownModel.h"

#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/StringExtensions.h"

#include <algorithm>
#include <limits>

namespace kelu::workout {

WorkoutSessionCountdownView WorkoutSessionCountdownView::of(int value) {
    return WorkoutSessionCountdownView({.value = value, .timerText = toMinutesFormat(value)});
}

WorkoutSessionCountdownModel::WorkoutSessionCountdownModel(QObject* parent)
    : WorkoutSessionScreenModel(parent) {}

WorkoutSessionCountdownModel::WorkoutSessionCountdownModel(ViewModelDependencies dependencies,
                                                           QObject* parent)
    : WorkoutSessionScreenModel(dependencies, parent) {}

WorkoutSessionCountdownModel::~WorkoutSessionCountdownModel() {
    // The timer's callbacks use this model, so it is disposed of before the members go.
    if (m_timer)
        m_timer->dispose();
}

void WorkoutSessionCountdownModel::countFrom(std::int64_t seconds) {
    // The upper bound is one below the int maximum so that m_seconds + 1 cannot overflow.
    m_seconds = static_cast<int>(std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max() - 1));
    show(WorkoutSessionCountdownView::of(m_seconds + 1));
}

void WorkoutSessionCountdownModel::opened() {
    // One second more than shown: the display starts at the seconds and holds 0 for a second.
    m_timer = std::make_unique<CountdownTimer>(
        context()->clock(), (static_cast<qint64>(m_seconds) + 1) * 1000, [this] { tapNext(); },
        [this](int) { show(WorkoutSessionCountdownView::of(m_timer->value())); });
    // Started after the assignment, because the tick callback reads m_timer.
    m_timer->start();
    show(WorkoutSessionCountdownView::of(m_timer->value()));
}

} // namespace kelu::workout
