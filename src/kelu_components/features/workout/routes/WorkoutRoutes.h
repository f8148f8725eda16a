#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of workouts: the builder, pre-made sessions, generation and the session are opened,
// from C++ and from any page's QML.
class WorkoutRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const RouteDeclaration kSessionBuilderPage{
        .name = QStringLiteral("workout"),
        .file = QStringLiteral("Features/Workout/SessionBuilderPage.qml"),
        .page = RouteDeclaration::Page::Built};
    static inline const RouteDeclaration kSessionsPage{
        .name = QStringLiteral("minis"),
        .file = QStringLiteral("Features/Workout/SessionsPage.qml"),
        .page = RouteDeclaration::Page::Built};
    static inline const RouteDeclaration kSessionLoadingPage{
        .name = QStringLiteral("buildr-session-loading"),
        .file = QStringLiteral("Features/Workout/SessionLoadingPage.qml"),
        .page = RouteDeclaration::Page::Built};
    static inline const RouteDeclaration kSessionDetailsPage{
        .name = QStringLiteral("buildr-session-overview"),
        .file = QStringLiteral("Features/Workout/SessionDetailsPage.qml"),
        .page = RouteDeclaration::Page::Built};
    static inline const RouteDeclaration kSessionExercisesPage{
        .name = QStringLiteral("workout-session-screen"),
        .file = QStringLiteral("Features/Workout/SessionExercisesPage.qml")};

    static QList<RouteDeclaration> declarations() {
        return {kSessionBuilderPage, kSessionsPage, kSessionLoadingPage, kSessionDetailsPage,
                kSessionExercisesPage};
    }

    Q_INVOKABLE static kelu::PageRoute sessionBuilderPage() { return kSessionBuilderPage.route(); }
    Q_INVOKABLE static kelu::PageRoute sessionsPage() { return kSessionsPage.route(); }
    Q_INVOKABLE static kelu::PageRoute sessionLoadingPage() { return kSessionLoadingPage.route(); }
    Q_INVOKABLE static kelu::PageRoute sessionDetailsPage() { return kSessionDetailsPage.route(); }
    Q_INVOKABLE static kelu::PageRoute sessionExercisesPage() {
        return kSessionExercisesPage.route();
    }
};

} // namespace kelu
