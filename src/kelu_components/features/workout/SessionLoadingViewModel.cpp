#include "SessionLoadingViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/services/ModuleContext.h"

#include <QMetaObject>

namespace kelu::workout {

SessionLoadingViewModel::SessionLoadingViewModel(QObject* parent)
    : QObject(parent) {}

SessionLoadingViewModel::~SessionLoadingViewModel() = default;

void SessionLoadingViewModel::componentComplete() {
    m_context = ModuleContext::fromObject(this);
    if (!m_context)
        return;
    m_loader = m_context->container().listenAny(buildrSessionLoadingControllerProvider.cell(),
                                                [this] { refresh(true); });
    refresh(false);
}

void SessionLoadingViewModel::refresh(bool notified) {
    const auto& value = m_context->container().read(buildrSessionLoadingControllerProvider.cell());
    m_phase = value.isLoading() ? Phase::Loading : value.hasError() ? Phase::Failed : Phase::Ready;
    emit changed();
    if (!notified || !value.hasData() || m_replaced)
        return;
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
