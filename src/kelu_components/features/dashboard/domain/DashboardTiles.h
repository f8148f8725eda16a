#pragma once

#include "kelu_components/features/dashboard/domain/DashboardTile.h"
#include "kelu_components/persistence/HostCollection.h"

#include <QList>
#include <QStringList>

namespace kelu {

// Which tiles the dashboard shows for the host's item list.
class DashboardTiles {
public:
    // Every known tile, in the order the dashboard shows them.
    static const QList<DashboardTile>& all();

    // The known tiles whose item the host listed, in the order of all(): the host's order does
    // not matter, item texts are compared exactly (letter case too), unknown texts are ignored
    // and repeats count once. An absent list shows no tiles.
    static QList<DashboardTile> visible(const HostCollection<QStringList>& items);
    static QList<DashboardTile> visible(const QStringList& items);
};

} // namespace kelu
