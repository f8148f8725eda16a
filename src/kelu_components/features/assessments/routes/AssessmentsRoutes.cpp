/*
 * Keeps the assessments page's name, QML file and built status in one constant, from which both
 * the route list and the single PageRoute are made, so the two agree.
 */
#include "AssessmentsRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kAssessmentsPage{
    .name = QStringLiteral("assessments"),
    .file = QStringLiteral("Features/Assessments/AssessmentsPage.qml"),
    .page = RouteDeclaration::Page::Built};
} // namespace

QList<RouteDeclaration> AssessmentsRoutes::declarations() {
    return {kAssessmentsPage};
}

PageRoute AssessmentsRoutes::assessmentsPage() {
    return kAssessmentsPage.route();
}

} // namespace kelu
