/*
 * Builds the route of each page from a fixed name, a QML module folder, a page file and typed
 * arguments. The page functions hold no logic of their own: they delegate to make(), which checks
 * whether the file is packaged and otherwise falls back to the placeholder page. The functions
 * share no mutable state, so they can be called in any order.
 */
#include "Routes.h"

#include <QFile>

namespace kelu {

namespace {
const QString kPlaceholder = QStringLiteral("qrc:/qt/qml/Kelu/Module/PlaceholderPage.qml");
}

// The result has a page in both cases, so Navigator does not refuse it. This differs from
// RouteDeclaration::route(), which leaves the page empty when a built page's file is not packaged.
PageRoute Routes::make(const QString& name, const QString& qmlModulePath, const QString& pageFile,
                       QVariantMap arguments) {
    // Features/Relief and ReliefPage.qml give :/qt/qml/Kelu/Features/Relief/ReliefPage.qml. This
    // form suits QFile; putting qrc in front turns it into the URL.
    const QString path = QStringLiteral(":/qt/qml/Kelu/") + qmlModulePath + u'/' + pageFile;
    PageRoute route;
    route.name = name;
    route.arguments = std::move(arguments);
    if (QFile::exists(path)) {
        route.page = QUrl(QStringLiteral("qrc") + path);
        route.properties = route.arguments;
    } else {
        route.page = QUrl(kPlaceholder);
        // The placeholder gets just the route name as a property. The page's own arguments stay
        // readable in route.arguments.
        route.properties = {{QStringLiteral("routeName"), name}};
    }
    return route;
}

PageRoute Routes::directoryPage() {
    return make(QStringLiteral("directory"), QStringLiteral("Features/Directory"),
                QStringLiteral("DirectoryPage.qml"));
}
PageRoute Routes::healthDashboardPage() {
    return make(QStringLiteral("movement-health-dashboard"), QStringLiteral("Features/Dashboard"),
                QStringLiteral("HealthDashboardPage.qml"));
}
// This page sits in the Module folder, next to the placeholder, and not below Features.
PageRoute Routes::errorEmptyKeysPage() {
    return make(QStringLiteral("empty-keys"), QStringLiteral("Module"),
                QStringLiteral("ErrorEmptyKeysPage.qml"));
}
PageRoute Routes::assessmentsPage() {
    return make(QStringLiteral("assessments"), QStringLiteral("Features/Assessments"),
                QStringLiteral("AssessmentsPage.qml"));
}
// The map key becomes the name of an initial property of the page, so it has to change together
// with the QML side.
PageRoute Routes::assessmentSeriesPage(int serieId) {
    return make(QStringLiteral("assessment-series"), QStringLiteral("Features/AssessmentSeries"),
                QStringLiteral("AssessmentSeriesPage.qml"), {{QStringLiteral("serieId"), serieId}});
}
PageRoute Routes::assessmentPage(int assessmentId) {
    return make(QStringLiteral("assessment"), QStringLiteral("Features/Assessment"),
                QStringLiteral("AssessmentPage.qml"),
                {{QStringLiteral("assessmentId"), assessmentId}});
}
PageRoute Routes::prescriptionsPage() {
    return make(QStringLiteral("prescriptions"), QStringLiteral("Features/Prescriptions"),
                QStringLiteral("PrescriptionsPage.qml"));
}
// Both values travel as page properties, so prescriptionPage(12, 0) opens the page with
// prescribedExerciseId 12 and index 0.
PageRoute Routes::prescriptionPage(int prescribedExerciseId, int index) {
    return make(QStringLiteral("prescription"), QStringLiteral("Features/Prescription"),
                QStringLiteral("PrescriptionPage.qml"),
                {{QStringLiteral("prescribedExerciseId"), prescribedExerciseId},
                 {QStringLiteral("index"), index}});
}
PageRoute Routes::reliefPage(int reliefId) {
    return make(QStringLiteral("relief"), QStringLiteral("Features/Relief"),
                QStringLiteral("ReliefPage.qml"), {{QStringLiteral("reliefId"), reliefId}});
}
// Shares folder and argument with reliefPage() but carries its own name, so popUntil() can tell
// the two apart.
PageRoute Routes::reliefFlowPage(int reliefId) {
    return make(QStringLiteral("relief-flow"), QStringLiteral("Features/Relief"),
                QStringLiteral("ReliefFlowPage.qml"), {{QStringLiteral("reliefId"), reliefId}});
}
// The route name differs from the file name here and in the session routes below.
// Navigator::popUntil() compares route names, so it needs "workout", not "SessionBuilderPage".
PageRoute Routes::sessionBuilderPage() {
    return make(QStringLiteral("workout"), QStringLiteral("Features/Workout"),
                QStringLiteral("SessionBuilderPage.qml"));
}
PageRoute Routes::sessionsPage() {
    return make(QStringLiteral("minis"), QStringLiteral("Features/Workout"),
                QStringLiteral("SessionsPage.qml"));
}
PageRoute Routes::sessionLoadingPage() {
    return make(QStringLiteral("buildr-session-loading"), QStringLiteral("Features/Workout"),
                QStringLiteral("SessionLoadingPage.qml"));
}
PageRoute Routes::sessionDetailsPage() {
    return make(QStringLiteral("buildr-session-overview"), QStringLiteral("Features/Workout"),
                QStringLiteral("SessionDetailsPage.qml"));
}
PageRoute Routes::sessionExercisesPage() {
    return make(QStringLiteral("workout-session-screen"), QStringLiteral("Features/Workout"),
                QStringLiteral("SessionExercisesPage.qml"));
}
PageRoute Routes::healthScorePage() {
    return make(QStringLiteral("health-score"), QStringLiteral("Features/HealthScore"),
                QStringLiteral("HealthScorePage.qml"));
}

} // namespace kelu
