/*
 * Builds the dashboard's tile rows from the host's item list and resolves a tapped tile to its
 * route. Whenever the module keys change, the visible tiles are worked out again and the whole row
 * list is replaced. The item text travels unchanged through the row and back into routeFor, so it
 * must match a route name exactly.
 */
#include "HealthDashboardViewModel.h"

#include "kelu_components/common_widgets/navigation/RouteTable.h"
#include "kelu_components/features/dashboard/domain/DashboardTiles.h"
#include "kelu_components/persistence/ModuleKeysManager.h"

namespace kelu {

void HealthDashboardViewModel::bind() {
    watch(moduleKeysManagerProvider.cell(), [this](const ModuleKeys& keys) {
        std::vector<DashboardTileRow> rows;
        for (const DashboardTile& tile : DashboardTiles::visible(keys.dashboardItems))
            rows.emplace_back(
                DashboardTileRow::Fields{.item = tile.item,
                                         .title = tile.title,
                                         .subtitle = tile.subtitle,
                                         .icon = QStringLiteral("qrc:/kelu/") + tile.icon});
        m_tiles.setRows(std::move(rows));
    });
}

PageRoute HealthDashboardViewModel::routeFor(const QString& item) {
    // A tile's item text is the name of the route it opens.
    return RouteTable::route(item).value_or(PageRoute{});
}

} // namespace kelu
