#pragma once

#include <QObject>

namespace kelu {

// What a phone gives a module beyond drawing: orientation, status bar, closing the module's
// view, and the app lifecycle.
class PlatformServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void lockPortraitUp() = 0;
    virtual void setStatusBarTransparent() = 0;
    // Closes the module's view (the system navigator's pop). May throw; callers swallow.
    virtual void closeModuleView() = 0;

signals:
    // The app was sent to the background / came back.
    void paused();
    void resumed();
};

} // namespace kelu
