#include "WorkoutSessionShowPhaseModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu::workout {

WorkoutSessionShowPhaseModel::WorkoutSessionShowPhaseModel(QObject* parent)
    : WorkoutSessionScreenModel(parent) {}

WorkoutSessionShowPhaseModel::~WorkoutSessionShowPhaseModel() {
    if (m_timer)
        m_timer->dispose();
    if (m_clip)
        m_clip->dispose();
}

void WorkoutSessionShowPhaseModel::start() {
    m_clip = std::make_unique<SessionClipPlayer>(&context()->platform());
    m_clip->play(kWelcomeClip);
    // One second more than shown: the display starts at `seconds` and holds 0 for a second.
    m_timer = std::make_unique<CountdownTimer>(
        context()->clock(), (static_cast<qint64>(m_seconds) + 1) * 1000, [this] { tapNext(); },
        [this](int) { emit valueChanged(); });
    m_timer->start();
    emit valueChanged();
}

QString WorkoutSessionShowPhaseModel::phaseLabel() const {
    return QStringLiteral("PHASE %1 / %2").arg(m_currentNumberBlock).arg(m_totalBlocks);
}

QString WorkoutSessionShowPhaseModel::blockTitle() const {
    return toTitleCase(m_blockName);
}

int WorkoutSessionShowPhaseModel::value() const {
    return m_timer ? m_timer->value() : m_seconds + 1;
}

QString WorkoutSessionShowPhaseModel::timerText() const {
    return toMinutesFormat(value());
}

void WorkoutSessionShowPhaseModel::tapNext() {
    if (WorkoutSessionController* c = controllerForAction())
        c->showComingUp();
}

void WorkoutSessionShowPhaseModel::tapBack() {
    if (m_currentNumberBlock == 1) {
        leave(1);
        return;
    }
    if (WorkoutSessionController* c = controllerForAction())
        c->setPreviousExercise();
}

} // namespace kelu::workout
