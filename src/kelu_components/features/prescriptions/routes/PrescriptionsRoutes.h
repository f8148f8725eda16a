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

    static inline const RouteDeclaration kPrescriptionsPage{
        .name = QStringLiteral("prescriptions"),
        .file = QStringLiteral("Features/Prescriptions/PrescriptionsPage.qml")};

    static QList<RouteDeclaration> declarations() { return {kPrescriptionsPage}; }

    Q_INVOKABLE static kelu::PageRoute prescriptionsPage() { return kPrescriptionsPage.route(); }
};

} // namespace kelu
