#include "HealthDashboardViewModel.h"

#include "kelu_components/common_widgets/navigation/Routes.h"
#include "kelu_components/features/dashboard/domain/DashboardTiles.h"
#include "kelu_components/persistence/ModuleKeysManager.h"

#include <QVariantMap>

namespace kelu {

void HealthDashboardViewModel::bind() {
    watch(moduleKeysManagerProvider.cell(), [this](const ModuleKeys& keys) {
        return assign(m_tiles, DashboardTiles::visible(keys.dashboardItems));
    });
}

QVariantList HealthDashboardViewModel::tiles() const {
    QVariantList out;
    for (const DashboardTile& tile : m_tiles)
        out << QVariantMap{{QStringLiteral("item"), tile.item},
                           {QStringLiteral("title"), tile.title},
                           {QStringLiteral("subtitle"), tile.subtitle},
                           {QStringLiteral("icon"), QStringLiteral("qrc:/kelu/") + tile.icon}};
    return out;
}

PageRoute HealthDashboardViewModel::routeFor(const QString& item) {
    if (item == u"assessments")
        return Routes::assessmentsPage();
    if (item == u"prescriptions")
        return Routes::prescriptionsPage();
    if (item == u"workout")
        return Routes::sessionBuilderPage();
    if (item == u"minis")
        return Routes::sessionsPage();
    if (item == u"health-score")
        return Routes::healthScorePage();
    return {};
}

} // namespace kelu
