/*
 * Filters the dashboard tiles inside a view-model binding: bind() watches the module keys, each
 * delivered value is reduced to the visible tiles in m_tiles, and tiles() converts those into maps
 * for QML.
 */
#include "HealthDashboardViewModel.h"

#include "kelu_components/common_widgets/navigation/RouteTable.h"
#include "kelu_components/features/dashboard/domain/DashboardTiles.h"
#include "kelu_components/persistence/ModuleKeysManager.h"

#include <QVariantMap>

namespace kelu {

void HealthDashboardViewModel::bind() {
    watch(moduleKeysManagerProvider.cell(), [this](const ModuleKeys& keys) {
        // What assign() returns is passed on as the callback's result, which is where a binding
        // says whether `changed` is due.
        return assign(m_tiles, DashboardTiles::visible(keys.dashboardItems));
    });
}

QVariantList HealthDashboardViewModel::tiles() const {
    // Icons are stored as packaged paths and get their prefix here: "assets/icon_minis.svg"
    // becomes "qrc:/kelu/assets/icon_minis.svg".
    QVariantList out;
    for (const DashboardTile& tile : m_tiles)
        out << QVariantMap{{QStringLiteral("item"), tile.item},
                           {QStringLiteral("title"), tile.title},
                           {QStringLiteral("subtitle"), tile.subtitle},
                           {QStringLiteral("icon"), QStringLiteral("qrc:/kelu/") + tile.icon}};
    return out;
}

PageRoute HealthDashboardViewModel::routeFor(const QString& item) {
    // A tile's item text is the name of the route it opens.
    return RouteTable::route(item).value_or(PageRoute{});
}

} // namespace kelu
