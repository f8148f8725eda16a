#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_PRESCRIPTION_ROUTES(R)                                                                \
    R(prescriptionPage, Built, "prescription", "Features/Prescription/PrescriptionPage.qml",       \
      (qint64 prescribedExerciseId, int index), (prescribedExerciseId, index))

// How the pages of one prescribed exercise are opened, from C++ and from any page's QML.
class PrescriptionRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_PRESCRIPTION_ROUTES)
};

} // namespace kelu
