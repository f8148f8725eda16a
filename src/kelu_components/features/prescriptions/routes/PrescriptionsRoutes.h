#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_PRESCRIPTIONS_ROUTES(R)                                                               \
    R(prescriptionsPage, Built, "prescriptions", "Features/Prescriptions/PrescriptionsPage.qml",   \
      (), ())

// How the pages of the prescription list are opened, from C++ and from any page's QML.
class PrescriptionsRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_PRESCRIPTIONS_ROUTES)
};

} // namespace kelu
