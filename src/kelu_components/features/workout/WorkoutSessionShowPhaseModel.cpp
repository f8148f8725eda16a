/*
 * Introduces a block with its number, title, welcome clip and count-down, then moves to the
 * coming-up screen. take() sets the seconds that the base class's opened() counts from.
 */
#include "WorkoutSessionShowPhaseModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu::workout {

bool WorkoutSessionShowPhaseModel::take(const WorkoutSessionState& state) {
    const auto* phase = state.asShowPhase();
    if (!phase)
        return false;
    m_firstBlock = phase->currentBlock == 1;
    countFrom(phase->seconds);
    return show(WorkoutSessionPhaseView(
        {.phaseLabel =
             QStringLiteral("PHASE %1 / %2").arg(phase->currentBlock).arg(phase->totalBlocks),
         .blockTitle = toTitleCase(QString::fromStdString(phase->block.blockName()))}));
}

void WorkoutSessionShowPhaseModel::opened() {
    playClip(kWelcomeClip);
    // This override hides the base version, which starts the count-down; without the call the
    // screen would wait for a tap.
    WorkoutSessionCountdownModel::opened();
}

void WorkoutSessionShowPhaseModel::tapNext() {
    if (WorkoutSessionController* c = controllerForAction())
        c->showComingUp();
}

void WorkoutSessionShowPhaseModel::tapBack() {
    // Block 1 has no exercise before it, so back leaves the session; from block 2 on it returns to
    // the previous exercise.
    if (m_firstBlock) {
        leave(1);
        return;
    }
    if (WorkoutSessionController* c = controllerForAction())
        c->setPreviousExercise();
}

} // namespace kelu::workout
