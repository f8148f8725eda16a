/*
 * Turns the clicks of a control into tap or double-tap signals. A first click that has to wait
 * sets m_waiting and schedules flush() on the module clock; a second click before that cancels the
 * timer and reports the double tap.
 */
#include "TapGesture.h"

#include "kelu_components/services/ModuleContext.h"

#include <QGuiApplication>
#include <QPointer>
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
        QPointer<TapGesture> self(this);
        flush();
        // A slot of the flushed tap may delete this object, so the guard is checked before
        // emitting again.
        if (self)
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
    QPointer<TapGesture> self(this);
    m_pending = context->clock().schedule(intervalMs(), [self] {
        if (self)
            self->flush();
    });
}

} // namespace kelu
