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

    static inline const RouteDeclaration kHealthScorePage{
        .name = QStringLiteral("health-score"),
        .file = QStringLiteral("Features/HealthScore/HealthScorePage.qml")};

    static QList<RouteDeclaration> declarations() { return {kHealthScorePage}; }

    Q_INVOKABLE static kelu::PageRoute healthScorePage() { return kHealthScorePage.route(); }
};

} // namespace kelu
