#pragma once

#include "kelu_components/platform/PlatformServices.h"

namespace kelu {

// Desktop stand-in: records the orientation and status-bar requests, asks the owner of the
// module view to close it, and follows the application state for the lifecycle.
class DesktopPlatformServices final : public PlatformServices {
    Q_OBJECT
public:
    explicit DesktopPlatformServices(QObject* parent = nullptr);

    void lockPortraitUp() override { m_portraitLocked = true; }
    void setStatusBarTransparent() override { m_statusBarTransparent = true; }
    void closeModuleView() override { emit closeRequested(); }

    bool isPortraitLocked() const { return m_portraitLocked; }
    bool isStatusBarTransparent() const { return m_statusBarTransparent; }

    // For tests: as if the app went to the background or came back.
    void simulatePaused() { emit paused(); }
    void simulateResumed() { emit resumed(); }

signals:
    void closeRequested();

private:
    bool m_portraitLocked = false;
    bool m_statusBarTransparent = false;
};

} // namespace kelu
