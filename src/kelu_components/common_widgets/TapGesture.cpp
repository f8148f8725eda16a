#include "TapGesture.h"

#include "kelu_components/services/ModuleContext.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace kelu {

TapGesture::TapGesture(QObject* parent)
    : QObject(parent) {}

TapGesture::~TapGesture() {
    m_pending.cancel();
}

int TapGesture::intervalMs() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void TapGesture::flush() {
    if (!m_waiting)
        return;
    m_pending.cancel();
    m_waiting = false;
    emit tap();
}

void TapGesture::click(bool hasDoubleTap) {
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!hasDoubleTap || !context) {
        // A click still waiting (the action went away meanwhile) keeps its place first.
        const state::Guard alive = m_life.guard();
        flush();
        if (alive)
            emit tap();
        return;
    }
    if (m_waiting) {
        m_pending.cancel();
        m_waiting = false;
        emit doubleTap();
        return;
    }
    m_waiting = true;
    // Cancelled by the destructor, so it never runs after this gesture.
    m_pending = context->clock().schedule(intervalMs(), [this] { flush(); });
}

} // namespace kelu
