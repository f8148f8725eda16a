#pragma once

#include <QString>

namespace kelu {

// One feature the dashboard can offer: the host's item text and what its tile shows.
struct DashboardTile {
    QString item; // as the host names it in "dashboard_items"
    QString title;
    QString subtitle;
    QString icon; // packaged asset, e.g. "assets/icon_minis.svg"

    bool operator==(const DashboardTile&) const = default;
};

} // namespace kelu
