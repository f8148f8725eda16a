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

    static inline const RouteDeclaration kPrescriptionPage{
        .name = QStringLiteral("prescription"),
        .file = QStringLiteral("Features/Prescription/PrescriptionPage.qml"),
        .argumentNames = {QStringLiteral("prescribedExerciseId"), QStringLiteral("index")}};

    static QList<RouteDeclaration> declarations() { return {kPrescriptionPage}; }

    Q_INVOKABLE static kelu::PageRoute prescriptionPage(qint64 prescribedExerciseId, int index) {
        return kPrescriptionPage.with(prescribedExerciseId, index);
    }
};

} // namespace kelu
