/*
 * Carries a session screen through its life: bind() passes the first published state to take(),
 * componentComplete() then registers the platform's back and calls opened(), and one action at
 * most ends the screen. m_taken and m_acted enforce the two single steps.
 */
#include "WorkoutSessionScreenModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu::workout {

WorkoutSessionScreenModel::~WorkoutSessionScreenModel() {
    if (m_clip)
        m_clip->dispose();
}

void WorkoutSessionScreenModel::componentComplete() {
    ViewModel::componentComplete();
    // Without a taken state there is nothing to open, so no back action is set and no clip or
    // count-down starts.
    if (!context() || !m_taken)
        return;
    if (ModuleScope* scope = ModuleScope::of(this))
        scope->setBackAction(this, [this] { platformBack(); });
    opened();
}

void WorkoutSessionScreenModel::bind() {
    // Never brings a discarded session back to life.
    if (!container()->exists(workoutSessionControllerProvider.cell()))
        return;
    watch(workoutSessionControllerProvider.cell(), [this](const WorkoutSessionState& state) {
        if (m_taken)
            return false; // the next screen's
        // Set before take() and whatever it returns, so later states are ignored even if this one
        // did not fit the screen.
        m_taken = true;
        return take(state);
    });
}

WorkoutSessionController* WorkoutSessionScreenModel::controller() const {
    if (!context() || !container()->exists(workoutSessionControllerProvider.cell()))
        return nullptr;
    try {
        return &container()->notifier(workoutSessionControllerProvider.notifier());
    } catch (...) {
        return nullptr; // the page shows the failure
    }
}

WorkoutSessionController* WorkoutSessionScreenModel::controllerForAction() {
    if (m_acted)
        return nullptr;
    WorkoutSessionController* c = controller();
    // A failed lookup does not use up the action.
    if (c)
        m_acted = true;
    return c;
}

void WorkoutSessionScreenModel::playClip(const QString& assetPath) {
    m_clip = std::make_unique<SessionClipPlayer>(&context()->platform());
    m_clip->play(assetPath);
}

void WorkoutSessionScreenModel::leave(int pages) {
    if (m_acted)
        return;
    // Shares the flag with controllerForAction(), so after leaving, a count-down that still ends
    // cannot move the session.
    m_acted = true;
    Navigator* to = navigator();
    for (int i = 0; i < pages && to; ++i)
        to->pop();
}

} // namespace kelu::workout
