#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>
#include <QTimer>

class QQuickWindow;

namespace kelu {

// Makes the module's asynchronous parts (a page's content behind its placeholder, the rows a
// list creates ahead of the viewport) a little at a time in the window the module is shown
// in, whoever made that window. A window's own controller belongs to one engine; in a
// QQuickView that is the host's, and an engine without one makes everything at once, in one
// long frame.
//
// After each frame is synchronised the GUI thread is free while the render thread draws: one
// slice of work goes there. When no frame comes (nothing moves), a timer does two slices a
// frame's time apart, as Qt's own controller does outside animations.
class FrameIncubationController final : public QObject, public QQmlIncubationController {
public:
    explicit FrameIncubationController(QQuickWindow* window, QObject* parent = nullptr);

    // Milliseconds of work per slice: a third of the screen's frame.
    int sliceMs() const { return m_sliceMs; }

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void afterFrame();
    void whenIdle();

    QPointer<QQuickWindow> m_window;
    int m_sliceMs = 5;
    QTimer m_idle;
};

} // namespace kelu
