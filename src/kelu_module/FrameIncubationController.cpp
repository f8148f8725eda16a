#include "FrameIncubationController.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kelu {

FrameIncubationController::FrameIncubationController(QQuickWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window) {
    const QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    m_sliceMs = std::max(1, int(std::lround(1000 / rate / 3)));
    m_idle.setSingleShot(true);
    m_idle.setTimerType(Qt::PreciseTimer);
    m_idle.setInterval(3 * m_sliceMs);
    connect(&m_idle, &QTimer::timeout, this, &FrameIncubationController::whenIdle);
    // Emitted on the render thread while the GUI thread waits; queued, the slice runs as soon
    // as the GUI thread is released.
    if (window)
        connect(window, &QQuickWindow::afterSynchronizing, this,
                &FrameIncubationController::afterFrame, Qt::QueuedConnection);
}

void FrameIncubationController::incubatingObjectCountChanged(int count) {
    if (count > 0 && !m_idle.isActive())
        m_idle.start();
    else if (count == 0)
        m_idle.stop();
}

void FrameIncubationController::afterFrame() {
    if (incubatingObjectCount() == 0)
        return;
    incubateFor(m_sliceMs);
    // Frames are coming: the idle timer waits for them to stop.
    if (incubatingObjectCount() > 0)
        m_idle.start();
}

void FrameIncubationController::whenIdle() {
    if (incubatingObjectCount() == 0)
        return;
    incubateFor(2 * m_sliceMs);
    if (incubatingObjectCount() > 0)
        m_idle.start();
}

} // namespace kelu
