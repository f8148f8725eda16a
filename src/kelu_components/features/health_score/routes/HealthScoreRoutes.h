#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_HEALTH_SCORE_ROUTES(R)                                                                \
    R(healthScorePage, Built, "health-score", "Features/HealthScore/HealthScorePage.qml", (), ())

// How the pages of the health score are opened, from C++ and from any page's QML.
class HealthScoreRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_HEALTH_SCORE_ROUTES)
};

} // namespace kelu
