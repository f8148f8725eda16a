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

    static QList<RouteDeclaration> declarations();

    Q_INVOKABLE static kelu::PageRoute sessionBuilderPage();
    Q_INVOKABLE static kelu::PageRoute sessionsPage();
    Q_INVOKABLE static kelu::PageRoute sessionLoadingPage();
    Q_INVOKABLE static kelu::PageRoute sessionDetailsPage();
    Q_INVOKABLE static kelu::PageRoute sessionExercisesPage();
};

} // namespace kelu
