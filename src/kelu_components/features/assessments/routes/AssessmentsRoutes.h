#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_ASSESSMENTS_ROUTES(R)                                                                 \
    R(assessmentsPage, Built, "assessments", "Features/Assessments/AssessmentsPage.qml", (), ())

// How the pages of the assessment catalogue are opened, from C++ and from any page's QML.
class AssessmentsRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_ASSESSMENTS_ROUTES)
};

} // namespace kelu
