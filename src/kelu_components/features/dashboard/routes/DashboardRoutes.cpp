/*
 * Keeps the health dashboard's route name and QML file in one constant that feeds both the route
 * list and the PageRoute used to open it.
 */
#include "DashboardRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kHealthDashboardPage{
    .name = QStringLiteral("movement-health-dashboard"),
    .file = QStringLiteral("Features/Dashboard/HealthDashboardPage.qml")};
} // namespace

QList<RouteDeclaration> DashboardRoutes::declarations() {
    return {kHealthDashboardPage};
}

PageRoute DashboardRoutes::healthDashboardPage() {
    return kHealthDashboardPage.route();
}

} // namespace kelu
