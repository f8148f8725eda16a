#pragma once

#include "kelu_components/common_widgets/navigation/RouteDeclaration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// How the pages of one prescribed exercise are opened, from C++ and from any page's QML.
class PrescriptionRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QList<RouteDeclaration> declarations();

    Q_INVOKABLE static kelu::PageRoute prescriptionPage(qint64 prescribedExerciseId, int index);
};

} // namespace kelu
