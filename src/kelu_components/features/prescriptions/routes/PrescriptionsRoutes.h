#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of the prescription list are opened, from C++ and from any page's QML.
class PrescriptionsRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QList<RouteDeclaration> declarations();

    Q_INVOKABLE static kelu::PageRoute prescriptionsPage();
};

} // namespace kelu
