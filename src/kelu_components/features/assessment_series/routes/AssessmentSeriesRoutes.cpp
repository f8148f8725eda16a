/*
 * Describes the series page in one constant, used both for the list of declarations and for
 * building a route. The key given to route() must match the declared argument name, "serieId".
 */
#include "AssessmentSeriesRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kAssessmentSeriesPage{
    .name = QStringLiteral("assessment-series"),
    .file = QStringLiteral("Features/AssessmentSeries/AssessmentSeriesPage.qml"),
    .argumentNames = {QStringLiteral("serieId")},
    .page = RouteDeclaration::Page::Built};
} // namespace

QList<RouteDeclaration> AssessmentSeriesRoutes::declarations() {
    return {kAssessmentSeriesPage};
}

PageRoute AssessmentSeriesRoutes::assessmentSeriesPage(qint64 serieId) {
    return kAssessmentSeriesPage.route({{QStringLiteral("serieId"), serieId}});
}

} // namespace kelu
