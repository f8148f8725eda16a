#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of the health score are opened, from C++ and from any page's QML.
class HealthScoreRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QList<RouteDeclaration> declarations();

    Q_INVOKABLE static kelu::PageRoute healthScorePage();
};

} // namespace kelu
