#pragma once

#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/services/ModuleContext.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace kelu {

class AccessibleModality;
class BinaryMessenger;
class FrameIncubationController;

// One run of the module, from start-up to the closing of its view: the platform set-up, the
// module instance with its state container, the host channel registered before the first
// frame, and the shell drawn over a window.
class ModuleRuntime : public QObject {
    Q_OBJECT
public:
    ModuleRuntime(BinaryMessenger& messenger, ModuleContextOptions options,
                  QObject* parent = nullptr);
    ~ModuleRuntime() override;

    // Runs the start-up sequence and shows the shell over `window` (its own window when null).
    void open(QQuickWindow* window);
    // Closes the view: pages (and their players) first, then the engine; the module's state
    // stays for the next opening.
    void close();
    bool isOpen() const { return m_root != nullptr; }
    // The platform's back action: closes the dialog or sheet on top (as its own close or back
    // button does), else does what the shown screen's back arrow does, else goes back one page.
    // False when there was nothing to close or go back from.
    bool back();

    ModuleContext* context() const { return m_context.get(); }
    QQmlEngine* engine() const { return m_engine.get(); }
    QQuickItem* rootItem() const { return m_root; }
    QQuickWindow* window() const { return m_window; }
    DesktopPlatformServices& platform() { return m_platform; }

signals:
    void opened();
    void closed();
    void errorOccurred(const kelu::ModuleError& error);

private:
    void fitToWindow();

    BinaryMessenger& m_messenger;
    ModuleContextOptions m_options;
    DesktopPlatformServices m_platform;
    std::unique_ptr<ModuleContext> m_context;
    std::unique_ptr<FrameIncubationController> m_incubation; // outlives the engine using it
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QPointer<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    std::unique_ptr<AccessibleModality> m_modality;
};

} // namespace kelu
