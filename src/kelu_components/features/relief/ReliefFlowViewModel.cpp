#include "ReliefFlowViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/relief/domain/ReliefFlowController.h"
#include "kelu_components/services/ModuleContext.h"

#include <QTimer>

#include <limits>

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

void ReliefFlowViewModel::setReliefId(int id) {
    if (m_reliefId == id)
        return;
    m_reliefId = id;
    rebind();
}

void ReliefFlowViewModel::bind() {
    watch(reliefFlowControllerProvider(m_reliefId), [this](const ReliefResponse* data) {
        return assign(m_response, data ? std::optional(*data) : std::nullopt);
    });
}

ReliefFlowViewModel::Phase ReliefFlowViewModel::phase() const {
    switch (status()) {
    case AsyncStatus::Loading:
        return Phase::Loading;
    case AsyncStatus::Failed:
        return Phase::Failed;
    case AsyncStatus::Ready:
        break;
    }
    if (!m_response)
        return Phase::Failed;
    if (!m_response->nodeId())
        return Phase::Ended;
    if (!m_response->page())
        return Phase::Failed;
    switch (m_response->page()->type()) {
    case PageType::assessment:
        return Phase::Assessment;
    case PageType::prescription:
        return Phase::Prescription;
    case PageType::infographic:
        return Phase::Infographic;
    }
    return Phase::Failed;
}

int ReliefFlowViewModel::pageId() const {
    if (!m_response || !m_response->page())
        return 0;
    const std::int64_t id = m_response->page()->id();
    return id >= 0 && id <= std::numeric_limits<int>::max() ? static_cast<int>(id) : 0;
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
