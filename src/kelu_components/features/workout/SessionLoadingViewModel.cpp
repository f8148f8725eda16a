/*
 * Watches the workout loader and, once a workout arrives, swaps the loading page for the overview.
 * The swap is queued, not done inside the notification, and happens at most once.
 */
#include "SessionLoadingViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"

#include <QMetaObject>

namespace kelu::workout {

SessionLoadingViewModel::SessionLoadingViewModel(QObject* parent)
    : ViewModel(parent) {}

SessionLoadingViewModel::~SessionLoadingViewModel() {
    // Stops the watching while the flags still exist, since the callback writes to them.
    unbind();
}

void SessionLoadingViewModel::bind() {
    watch(buildrSessionLoadingControllerProvider.cell(), [this](const Workout* workout) {
        // Null first and a workout later triggers the swap; a workout already there at the first
        // look does not.
        const bool changedToAWorkout = m_looked && workout;
        m_looked = true;
        if (changedToAWorkout)
            replaceWithTheOverview();
    });
}

void SessionLoadingViewModel::replaceWithTheOverview() {
    if (m_replaced)
        return;
    // Set before queueing, so a second workout arriving before the event loop runs cannot queue
    // another swap.
    m_replaced = true;
    // Out of the container's notification: the overview subscribes to the loader before this
    // page lets go of it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ModuleScope* scope = ModuleScope::of(this); scope && scope->navigator())
                scope->navigator()->pushReplacement(WorkoutRoutes::sessionDetailsPage());
        },
        Qt::QueuedConnection);
}

} // namespace kelu::workout
