/*
 * Declares the prescription list page, which takes no arguments, and builds the route to it from
 * that same declaration.
 */
#include "PrescriptionsRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kPrescriptionsPage{
    .name = QStringLiteral("prescriptions"),
    .file = QStringLiteral("Features/Prescriptions/PrescriptionsPage.qml")};
} // namespace

QList<RouteDeclaration> PrescriptionsRoutes::declarations() {
    return {kPrescriptionsPage};
}

PageRoute PrescriptionsRoutes::prescriptionsPage() {
    return kPrescriptionsPage.route();
}

} // namespace kelu
