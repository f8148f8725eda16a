#pragma once

#include "kelu_components/common_widgets/navigation/RouteList.h"

#include <QObject>

namespace kelu {

#define KELU_RELIEF_ROUTES(R)                                                                      \
    R(reliefPage, Built, "relief", "Features/Relief/ReliefPage.qml", (qint64 reliefId),            \
      (reliefId))                                                                                  \
    R(reliefFlowPage, Built, "relief-flow", "Features/Relief/ReliefFlowPage.qml",                  \
      (qint64 reliefId), (reliefId))

// How the pages of the relief flow are opened, from C++ and from any page's QML.
class ReliefRoutes : public QObject {
    Q_OBJECT
    KELU_ROUTES(KELU_RELIEF_ROUTES)
};

} // namespace kelu
