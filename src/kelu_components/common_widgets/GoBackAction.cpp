#include "GoBackAction.h"

#include "ModuleScope.h"

namespace kelu {

GoBackAction::GoBackAction(QObject* parent)
    : QObject(parent) {}

void GoBackAction::componentComplete() {
    m_scope = ModuleScope::of(this);
    m_navigator = m_scope ? m_scope->navigator() : nullptr;
    const bool could = m_navigator && m_navigator->canPop();
    if (could != m_canGoBack) {
        m_canGoBack = could;
        emit canGoBackChanged();
    }
}

void GoBackAction::trigger() {
    // The stack only shrinks from the top, so a page that could go back when built still can;
    // should the pop fail anyway, leaving is the way out rather than a dead button.
    if (m_canGoBack && m_navigator && m_navigator->pop())
        return;
    if (m_scope)
        m_scope->exitSdk();
}

} // namespace kelu
