/*
 * Describes the single assessment page in one constant and uses it both for the list of
 * declarations and for building a route. The argument key passed to route() must stay equal to the
 * declared argument name.
 */
#include "AssessmentRoutes.h"

namespace kelu {

namespace {
const RouteDeclaration kAssessmentPage{.name = QStringLiteral("assessment"),
                                       .file =
                                           QStringLiteral("Features/Assessment/AssessmentPage.qml"),
                                       .argumentNames = {QStringLiteral("assessmentId")},
                                       .page = RouteDeclaration::Page::Built};
} // namespace

QList<RouteDeclaration> AssessmentRoutes::declarations() {
    return {kAssessmentPage};
}

PageRoute AssessmentRoutes::assessmentPage(qint64 assessmentId) {
    return kAssessmentPage.route({{QStringLiteral("assessmentId"), assessmentId}});
}

} // namespace kelu
