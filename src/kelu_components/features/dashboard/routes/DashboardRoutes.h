#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_DASHBOARD_ROUTES(R)                                                                   \
    R(healthDashboardPage, Built, "movement-health-dashboard",                                     \
      "Features/Dashboard/HealthDashboardPage.qml", (), ())

// How the pages of the movement-health dashboard are opened, from C++ and from any page's QML.
class DashboardRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_DASHBOARD_ROUTES)
};

} // namespace kelu
