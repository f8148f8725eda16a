/*
 * Keeps the route name and QML file of each workout page in one constant, from which both the full
 * list and the page's own method are served. The header's route list repeats these names and
 * files, so a rename has to touch both.
 */
#include "WorkoutRoutes.h"

namespace kelu {

namespace {
// Designated initializers must follow the order in which RouteDeclaration declares its fields.
const RouteDeclaration kSessionBuilderPage{
    .name = QStringLiteral("workout"),
    .file = QStringLiteral("Features/Workout/SessionBuilderPage.qml"),
    .page = RouteDeclaration::Page::Built};
// The route name differs from the method's name: sessionsPage() opens "minis".
const RouteDeclaration kSessionsPage{.name = QStringLiteral("minis"),
                                     .file = QStringLiteral("Features/Workout/SessionsPage.qml"),
                                     .page = RouteDeclaration::Page::Built};
const RouteDeclaration kSessionLoadingPage{
    .name = QStringLiteral("buildr-session-loading"),
    .file = QStringLiteral("Features/Workout/SessionLoadingPage.qml"),
    .page = RouteDeclaration::Page::Built};
const RouteDeclaration kSessionDetailsPage{
    .name = QStringLiteral("buildr-session-overview"),
    .file = QStringLiteral("Features/Workout/SessionDetailsPage.qml"),
    .page = RouteDeclaration::Page::Built};
const RouteDeclaration kSessionExercisesPage{
    .name = QStringLiteral("workout-session-screen"),
    .file = QStringLiteral("Features/Workout/SessionExercisesPage.qml")};
} // namespace

QList<RouteDeclaration> WorkoutRoutes::declarations() {
    // Filled by hand: a page left out here would still get a route from its method but be absent
    // from the list.
    return {kSessionBuilderPage, kSessionsPage, kSessionLoadingPage, kSessionDetailsPage,
            kSessionExercisesPage};
}

PageRoute WorkoutRoutes::sessionBuilderPage() {
    return kSessionBuilderPage.route();
}

PageRoute WorkoutRoutes::sessionsPage() {
    return kSessionsPage.route();
}

PageRoute WorkoutRoutes::sessionLoadingPage() {
    return kSessionLoadingPage.route();
}

PageRoute WorkoutRoutes::sessionDetailsPage() {
    return kSessionDetailsPage.route();
}

PageRoute WorkoutRoutes::sessionExercisesPage() {
    return kSessionExercisesPage.route();
}

} // namespace kelu
