/*
 * Chooses the route a new navigator starts with. The requested name is checked against a fixed
 * list first; a listed name is then looked up in the route table together with the identifiers
 * that are set, and the directory or the empty-keys page stands in when either step fails.
 */
#include "StartPage.h"

#include "ShellRoutes.h"
#include "kelu_components/common_widgets/navigation/RouteTable.h"
#include "kelu_components/features/directory/routes/DirectoryRoutes.h"
#include "kelu_components/persistence/LaunchLog.h"
#include "kelu_components/persistence/ModuleKeys.h"

namespace kelu {

PageRoute startPageRoute(const ModuleKeys& keys) {
    // The pages a host may start on are named by their routes' names.
    static const QStringList startPages{
        QStringLiteral("assessments"),   QStringLiteral("assessment"),
        QStringLiteral("prescriptions"), QStringLiteral("workout"),
        QStringLiteral("minis"),         QStringLiteral("movement-health-dashboard"),
        QStringLiteral("relief")};
    // "directory" is not in the list but is a proper request, so it opens without a warning.
    // "Relief" opens the directory too, but is logged.
    if (!startPages.contains(keys.startingPage)) {
        if (keys.startingPage != QStringLiteral("directory"))
            qCWarning(lcLaunch).noquote()
                << "startingPage" << u'"' + keys.startingPage + u'"'
                << "is not a start page (the names are case-sensitive); the directory opens";
        return DirectoryRoutes::directoryPage();
    }
    QVariantMap identifiers;
    if (keys.assessmentId)
        identifiers.insert(QStringLiteral("assessmentId"), *keys.assessmentId);
    // An identifier that is not set is left out of the map rather than stored as 0.
    if (keys.reliefId)
        identifiers.insert(QStringLiteral("reliefId"), *keys.reliefId);
    // A start page whose identifier is not set shows the empty-keys page.
    return RouteTable::route(keys.startingPage, identifiers)
        .value_or(ShellRoutes::errorEmptyKeysPage());
}

} // namespace kelu
