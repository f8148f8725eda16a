/*
 * Turns the host's dashboard item list into tile maps for QML. componentComplete() finds the
 * module context, subscribes to the module keys and runs a first refresh(); later key changes run
 * refresh() again, which filters the tiles and stores them. tiles() builds its maps from that
 * stored list.
 */
#include "HealthDashboardController.h"

#include "kelu_components/common_widgets/navigation/RouteTable.h"
#include "kelu_components/features/dashboard/domain/DashboardTiles.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/services/ModuleContext.h"

#include <QVariantMap>

namespace kelu {

HealthDashboardController::HealthDashboardController(QObject* parent)
    : QObject(parent) {}

HealthDashboardController::~HealthDashboardController() = default;

void HealthDashboardController::componentComplete() {
    m_context = ModuleContext::fromObject(this);
    // Without a context nothing is subscribed and the list stays empty. refresh() dereferences
    // m_context unchecked, so it may run only after this point.
    if (!m_context)
        return;
    m_keys =
        m_context->container().listenAny(moduleKeysManagerProvider.cell(), [this] { refresh(); });
    refresh();
}

void HealthDashboardController::refresh() {
    const ModuleKeys& keys = m_context->container().read(moduleKeysManagerProvider.cell());
    QList<DashboardTile> tiles = DashboardTiles::visible(keys.dashboardItems);
    // A key change that leaves the visible tiles equal, such as the same items in another order,
    // ends here and QML is not told to read the list again.
    if (tiles == m_tiles)
        return;
    m_tiles = std::move(tiles);
    emit tilesChanged();
}

QVariantList HealthDashboardController::tiles() const {
    QVariantList out;
    for (const DashboardTile& tile : m_tiles)
        out << QVariantMap{{QStringLiteral("item"), tile.item},
                           {QStringLiteral("title"), tile.title},
                           {QStringLiteral("subtitle"), tile.subtitle},
                           {QStringLiteral("icon"), QStringLiteral("qrc:/kelu/") + tile.icon}};
    return out;
}

PageRoute HealthDashboardController::routeFor(const QString& item) {
    // A tile's item text is the name of the route it opens.
    return RouteTable::route(item).value_or(PageRoute{});
}

} // namespace kelu
