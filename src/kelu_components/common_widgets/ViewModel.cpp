#include "ViewModel.h"

#include "ModuleScope.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

ViewModel::ViewModel(QObject* parent)
    : QObject(parent) {}

ViewModel::ViewModel(ViewModelDependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_given(dependencies) {}

ViewModel::~ViewModel() = default;

Navigator* ViewModel::navigator() const {
    if (m_given.navigator)
        return m_given.navigator;
    if (m_given.context)
        return nullptr;
    ModuleScope* scope = ModuleScope::of(this);
    return scope ? scope->navigator() : nullptr;
}

state::Container* ViewModel::container() const {
    return m_context ? &m_context->container() : nullptr;
}

void ViewModel::componentComplete() {
    m_complete = true;
    rebind();
}

void ViewModel::rebind() {
    if (!m_complete)
        return;
    // The new cell first, so a cell that the old and the new binding share is not dropped in
    // between.
    state::Subscription previous = std::move(m_subscription);
    m_refresh = nullptr;
    m_bindFailed = false;
    m_context = m_given.context ? m_given.context : ModuleContext::fromObject(this);
    if (m_context) {
        try {
            bind();
        } catch (...) {
            m_subscription.reset();
            m_refresh = nullptr;
            m_bindFailed = true;
        }
    }
    previous.reset();
    refresh(true);
}

void ViewModel::unbind() {
    m_subscription.reset();
    m_refresh = nullptr;
}

void ViewModel::refresh(bool rebound) {
    if (!m_context || m_bindFailed) {
        settle(AsyncStatus::Failed, rebound);
        return;
    }
    if (!m_refresh) {
        settle(AsyncStatus::Ready, rebound); // bind() chose no cell: nothing to wait for
        return;
    }
    try {
        const auto [status, mappedChanged] = m_refresh();
        settle(status, mappedChanged || rebound);
    } catch (...) {
        // A plain cell that failed has no value; the members keep what they showed.
        settle(AsyncStatus::Failed, rebound);
    }
}

void ViewModel::settle(AsyncStatus::Value status, bool changedAnyway) {
    const bool moved = status != m_status;
    m_status = status;
    if (moved)
        emit statusChanged();
    if (moved || changedAnyway)
        emit changed();
}

} // namespace kelu
