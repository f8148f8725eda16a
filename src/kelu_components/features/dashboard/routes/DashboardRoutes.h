#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of the movement-health dashboard are opened, from C++ and from any page's QML.
class DashboardRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const RouteDeclaration kHealthDashboardPage{
        .name = QStringLiteral("movement-health-dashboard"),
        .file = QStringLiteral("Features/Dashboard/HealthDashboardPage.qml")};

    static QList<RouteDeclaration> declarations() { return {kHealthDashboardPage}; }

    Q_INVOKABLE static kelu::PageRoute healthDashboardPage() {
        return kHealthDashboardPage.route();
    }
};

} // namespace kelu
