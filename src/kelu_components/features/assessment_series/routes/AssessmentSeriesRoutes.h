#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_ASSESSMENT_SERIES_ROUTES(R)                                                           \
    R(assessmentSeriesPage, Built, "assessment-series",                                            \
      "Features/AssessmentSeries/AssessmentSeriesPage.qml", (qint64 serieId), (serieId))

// How the pages of an assessment series are opened, from C++ and from any page's QML.
class AssessmentSeriesRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_ASSESSMENT_SERIES_ROUTES)
};

} // namespace kelu
