/*
 * Holds the fixed table of dashboard tiles and picks from it those the host listed. The host's
 * list only switches table entries on; their texts, icons and order come from the table.
 */
#include "kelu_components/features/dashboard/domain/DashboardTiles.h"

namespace kelu {

const QList<DashboardTile>& DashboardTiles::all() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Moving an entry moves its tile on the dashboard.
    static const QList<DashboardTile> tiles{
        {QStringLiteral("assessments"), QStringLiteral("Assessments"),
         QStringLiteral("Assess your movement health with a short series of functional tests."),
         QStringLiteral("assets/icon_assessments.svg")},
        {QStringLiteral("prescriptions"), QStringLiteral("Prescriptions"),
         QStringLiteral("See the best exercises for your body, based on your assessment results."),
         QStringLiteral("assets/icon_prescriptions.svg")},
        {QStringLiteral("workout"), QStringLiteral("Session Builder"),
         QStringLiteral("Create a session custom-tailored to challenge you at the right level."),
         QStringLiteral("assets/icon_buildr.svg")},
        {QStringLiteral("minis"), QStringLiteral("Your Sessions"),
         QStringLiteral("Choose a short pre-made session to improve how you feel, fast."),
         QStringLiteral("assets/icon_minis.svg")},
        {QStringLiteral("health-score"), QStringLiteral("kelu Health Score"),
         QStringLiteral("Check in on your movement health to see where to focus next."),
         QStringLiteral("assets/icon-health-score.svg")},
    };
    return tiles;
}

QList<DashboardTile> DashboardTiles::visible(const HostCollection<QStringList>& items) {
    // The collection is dereferenced only once it is known to be set.
    return items.isSet() ? visible(*items) : QList<DashboardTile>{};
}

QList<DashboardTile> DashboardTiles::visible(const QStringList& items) {
    QList<DashboardTile> shown;
    // Walking the table instead of the host's list gives the order and removes repeats: {"minis",
    // "other", "assessments", "minis"} yields assessments, then minis.
    for (const DashboardTile& tile : all())
        if (items.contains(tile.item, Qt::CaseSensitive))
            shown << tile;
    return shown;
}

} // namespace kelu
