#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_WORKOUT_ROUTES(R)                                                                     \
    R(sessionBuilderPage, Built, "workout", "Features/Workout/SessionBuilderPage.qml", (), ())     \
    R(sessionsPage, Built, "minis", "Features/Workout/SessionsPage.qml", (), ())                   \
    R(sessionLoadingPage, Built, "buildr-session-loading",                                         \
      "Features/Workout/SessionLoadingPage.qml", (), ())                                           \
    R(sessionDetailsPage, Built, "buildr-session-overview",                                        \
      "Features/Workout/SessionDetailsPage.qml", (), ())                                           \
    R(sessionExercisesPage, Built, "workout-session-screen",                                       \
      "Features/Workout/SessionExercisesPage.qml", (), ())

// How the pages of workouts: the builder, pre-made sessions, generation and the session are opened,
// from C++ and from any page's QML.
class WorkoutRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_WORKOUT_ROUTES)
};

} // namespace kelu
