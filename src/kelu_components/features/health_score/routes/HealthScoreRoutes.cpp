/*
 * Keeps the health-score page as one constant, from which both the list of declarations and the
 * page's route are made.
 */
#include "HealthScoreRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kHealthScorePage{
    .name = QStringLiteral("health-score"),
    .file = QStringLiteral("Features/HealthScore/HealthScorePage.qml")};
} // namespace

QList<RouteDeclaration> HealthScoreRoutes::declarations() {
    return {kHealthScorePage};
}

PageRoute HealthScoreRoutes::healthScorePage() {
    return kHealthScorePage.route();
}

} // namespace kelu
