/*
 * Declares the two relief pages and builds the routes to them. Both take the relief id as their
 * one argument, so a route differs from the other by its declaration alone.
 */
#include "ReliefRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kReliefPage{.name = QStringLiteral("relief"),
                                   .file = QStringLiteral("Features/Relief/ReliefPage.qml"),
                                   .argumentNames = {QStringLiteral("reliefId")}};
const RouteDeclaration kReliefFlowPage{.name = QStringLiteral("relief-flow"),
                                       .file = QStringLiteral("Features/Relief/ReliefFlowPage.qml"),
                                       .argumentNames = {QStringLiteral("reliefId")}};
} // namespace

QList<RouteDeclaration> ReliefRoutes::declarations() {
    return {kReliefPage, kReliefFlowPage};
}

PageRoute ReliefRoutes::reliefPage(qint64 reliefId) {
    // The key has to match the name in the declaration's argumentNames, here and in the route
    // below.
    return kReliefPage.route({{QStringLiteral("reliefId"), reliefId}});
}

PageRoute ReliefRoutes::reliefFlowPage(qint64 reliefId) {
    return kReliefFlowPage.route({{QStringLiteral("reliefId"), reliefId}});
}

} // namespace kelu
