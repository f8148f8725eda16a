#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of the relief flow are opened, from C++ and from any page's QML.
class ReliefRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QList<RouteDeclaration> declarations();

    Q_INVOKABLE static kelu::PageRoute reliefPage(qint64 reliefId);
    Q_INVOKABLE static kelu::PageRoute reliefFlowPage(qint64 reliefId);
};

} // namespace kelu
