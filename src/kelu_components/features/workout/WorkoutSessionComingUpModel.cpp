#include "WorkoutSessionComingUpModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu::workout {

WorkoutSessionComingUpModel::WorkoutSessionComingUpModel(QObject* parent)
    : WorkoutSessionScreenModel(parent) {}

WorkoutSessionComingUpModel::~WorkoutSessionComingUpModel() {
    if (m_timer)
        m_timer->dispose();
}

void WorkoutSessionComingUpModel::start() {
    // One second more than shown: the display starts at `seconds` and holds 0 for a second.
    m_timer = std::make_unique<CountdownTimer>(
        context()->clock(), (static_cast<qint64>(m_seconds) + 1) * 1000, [this] { tapNext(); },
        [this](int) { emit valueChanged(); });
    m_timer->start();
    emit valueChanged();
}

QString WorkoutSessionComingUpModel::countdownLabel() const {
    return m_currentNumberExercise == 1 ? QStringLiteral("GET READY")
                                        : QStringLiteral("TAKE A REST");
}

int WorkoutSessionComingUpModel::value() const {
    return m_timer ? m_timer->value() : m_seconds + 1;
}

QString WorkoutSessionComingUpModel::timerText() const {
    return toMinutesFormat(value());
}

void WorkoutSessionComingUpModel::tapNext() {
    if (WorkoutSessionController* c = controllerForAction())
        c->showExercise();
}

void WorkoutSessionComingUpModel::tapBack() {
    WorkoutSessionController* c = controllerForAction();
    if (!c)
        return;
    if (m_currentNumberExercise == 1)
        c->showPhase();
    else
        c->setPreviousExercise();
}

} // namespace kelu::workout
