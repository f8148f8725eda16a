#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_ASSESSMENT_ROUTES(R)                                                                  \
    R(assessmentPage, Built, "assessment", "Features/Assessment/AssessmentPage.qml",               \
      (qint64 assessmentId), (assessmentId))

// How the pages of one assessment are opened, from C++ and from any page's QML.
class AssessmentRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_ASSESSMENT_ROUTES)
};

} // namespace kelu
