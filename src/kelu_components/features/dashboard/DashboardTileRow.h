#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu {

// One dashboard tile as the page shows it: the host's item text (also the route it opens), its
// title and subtitle, and its icon as a qrc URL text.
#define KELU_DASHBOARD_TILE_ROW_FIELDS(F)                                                          \
    F(QString, item, "", Local)                                                                    \
    F(QString, title, "", Local)                                                                   \
    F(QString, subtitle, "", Local)                                                                \
    F(QString, icon, "", Local)

class DashboardTileRow {
public:
    KELU_RECORD(DashboardTileRow, KELU_DASHBOARD_TILE_ROW_FIELDS)
};

} // namespace kelu
