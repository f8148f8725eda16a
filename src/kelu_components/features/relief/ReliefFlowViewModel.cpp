#include "ReliefFlowViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/relief/domain/ReliefFlowController.h"
#include "kelu_components/services/ModuleContext.h"

#include <QTimer>

namespace kelu::relief {

namespace {

void runInBackground(QCoro::Task<> task) {
    // The controller turns every failure into its error state; nothing is left to report.
    [](QCoro::Task<> t) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
        }
    }(std::move(task));
}

} // namespace

ReliefFlowViewModel::ReliefFlowViewModel(QObject* parent)
    : ViewModel(parent) {
    // After every notification, once the status is settled: the step follows both.
    connect(this, &ViewModel::changed, this,
            [this] { show(viewOf(status(), m_response ? &*m_response : nullptr)); });
}

void ReliefFlowViewModel::bind() {
    watch(reliefFlowControllerProvider(m_reliefId), [this](const ReliefResponse* data) {
        return assign(m_response, data ? std::optional(*data) : std::nullopt);
    });
}

ReliefFlowView ReliefFlowViewModel::viewOf(AsyncStatus::Value status,
                                           const ReliefResponse* response) {
    const auto shown = [](Phase phase, double pageId = 0) {
        return ReliefFlowView({.phase = static_cast<int>(phase), .pageId = pageId});
    };
    switch (status) {
    case AsyncStatus::Loading:
        return shown(Phase::Loading);
    case AsyncStatus::Failed:
        return shown(Phase::Failed);
    case AsyncStatus::Ready:
        break;
    }
    if (!response)
        return shown(Phase::Failed);
    if (!response->nodeId())
        return shown(Phase::Ended);
    if (!response->page())
        return shown(Phase::Failed); // a node without a page: nothing to show
    const auto id = static_cast<double>(response->page()->id());
    switch (response->page()->type()) {
    case PageType::assessment:
        return shown(Phase::Assessment, id);
    case PageType::prescription:
        return shown(Phase::Prescription, id);
    case PageType::infographic:
        return shown(Phase::Infographic, id);
    }
    return shown(Phase::Failed);
}

// The step that asked goes away when the state changes, so the change waits until the tap that
// asked for it has been handled.
void ReliefFlowViewModel::submitAnswers(const QVariantMap& values) {
    ReliefFlowController::Values answers;
    for (auto it = values.begin(); it != values.end(); ++it)
        answers[it.key().toStdString()] = it.value().toString().toStdString();
    QTimer::singleShot(0, this, [this, answers] {
        if (!container())
            return;
        auto& controller = container()->notifier(reliefFlowControllerProvider.notifier(m_reliefId));
        runInBackground(controller.fetchNextPage(answers));
    });
}

void ReliefFlowViewModel::moveOn() {
    QTimer::singleShot(0, this, [this] {
        if (!container())
            return;
        auto& controller = container()->notifier(reliefFlowControllerProvider.notifier(m_reliefId));
        runInBackground(controller.fetchNextPage());
    });
}

void ReliefFlowViewModel::tryAnotherMove() {
    QTimer::singleShot(0, this, [this] {
        state::Container* cells = container();
        if (!cells)
            return;
        // This page lets go first, so the flow is dropped rather than rebuilt under a page on
        // its way out (which would start the first step there); the welcome page's
        // "GET STARTED" then builds a new controller: no answers, node 0.
        unbind();
        cells->invalidate(reliefFlowControllerProvider.notifier(m_reliefId));
        ModuleScope* scope = ModuleScope::of(this);
        if (scope && scope->navigator())
            scope->navigator()->pop();
    });
}

} // namespace kelu::relief
