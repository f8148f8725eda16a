/*
 * Turns the state changes of the Qt application into lifecycle signals: suspended or hidden emits
 * paused, active emits resumed, and the inactive state emits neither. Without a QGuiApplication
 * instance nothing is connected.
 */
#include "kelu_components/platform/DesktopPlatformServices.h"

#include <QGuiApplication>

namespace kelu {

DesktopPlatformServices::DesktopPlatformServices(QObject* parent)
    : PlatformServices(parent) {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                        emit paused();
                    else if (state == Qt::ApplicationActive)
                        emit resumed();
                });
    }
}

} // namespace kelu
