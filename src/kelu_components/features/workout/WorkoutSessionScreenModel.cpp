#include "WorkoutSessionScreenModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu::workout {

WorkoutSessionScreenModel::WorkoutSessionScreenModel(QObject* parent)
    : QObject(parent) {}

WorkoutSessionScreenModel::~WorkoutSessionScreenModel() = default;

void WorkoutSessionScreenModel::componentComplete() {
    m_context = ModuleContext::fromObject(this);
    if (!m_context)
        return;
    if (ModuleScope* scope = ModuleScope::of(this))
        scope->setBackAction(this, [this] { platformBack(); });
    start();
}

WorkoutSessionController* WorkoutSessionScreenModel::controller() const {
    // Never brings a discarded session back to life.
    if (!m_context || !m_context->container().exists(workoutSessionControllerProvider.cell()))
        return nullptr;
    try {
        return &m_context->container().notifier(workoutSessionControllerProvider.notifier());
    } catch (...) {
        return nullptr; // the page shows the failure
    }
}

WorkoutSessionController* WorkoutSessionScreenModel::controllerForAction() {
    if (m_acted)
        return nullptr;
    WorkoutSessionController* c = controller();
    if (c)
        m_acted = true;
    return c;
}

void WorkoutSessionScreenModel::leave(int pages) {
    if (m_acted)
        return;
    m_acted = true;
    ModuleScope* scope = ModuleScope::of(this);
    Navigator* navigator = scope ? scope->navigator() : nullptr;
    for (int i = 0; i < pages && navigator; ++i)
        navigator->pop();
}

} // namespace kelu::workout
