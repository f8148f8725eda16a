/*
 * Runs the screen shown before a workout block: starting it plays a clip and begins the
 * count-down, whose end takes the same path as the next arrow.
 */
#include "WorkoutSessionShowPhaseModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu::workout {

WorkoutSessionShowPhaseModel::WorkoutSessionShowPhaseModel(QObject* parent)
    : WorkoutSessionCountdownModel(parent) {}

WorkoutSessionShowPhaseModel::~WorkoutSessionShowPhaseModel() {
    // There is no clip player until start() has run, so a model destroyed before that has nothing
    // to dispose.
    if (m_clip)
        m_clip->dispose();
}

void WorkoutSessionShowPhaseModel::start() {
    // Until this line has run, clip() returns null.
    m_clip = std::make_unique<SessionClipPlayer>(&context()->platform());
    m_clip->play(kWelcomeClip);
    startCountdown();
}

void WorkoutSessionShowPhaseModel::countdownEnded() {
    tapNext();
}

QString WorkoutSessionShowPhaseModel::phaseLabel() const {
    return QStringLiteral("PHASE %1 / %2").arg(m_currentNumberBlock).arg(m_totalBlocks);
}

QString WorkoutSessionShowPhaseModel::blockTitle() const {
    return toTitleCase(m_blockName);
}

void WorkoutSessionShowPhaseModel::tapNext() {
    // When no controller is returned, the tap or the count-down's end does nothing.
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
