#include "StartPage.h"

#include "kelu_components/common_widgets/navigation/Routes.h"
#include "kelu_components/persistence/ModuleKeys.h"

namespace kelu {

PageRoute startPageRoute(const ModuleKeys& keys) {
    const QString& page = keys.startingPage;
    if (page == u"assessments")
        return Routes::assessmentsPage();
    if (page == u"assessment")
        return keys.assessmentId ? Routes::assessmentPage(static_cast<int>(*keys.assessmentId))
                                 : Routes::errorEmptyKeysPage();
    if (page == u"prescriptions")
        return Routes::prescriptionsPage();
    if (page == u"workout")
        return Routes::sessionBuilderPage();
    if (page == u"minis")
        return Routes::sessionsPage();
    if (page == u"movement-health-dashboard")
        return Routes::healthDashboardPage();
    if (page == u"relief")
        return keys.reliefId ? Routes::reliefPage(static_cast<int>(*keys.reliefId))
                             : Routes::errorEmptyKeysPage();
    return Routes::directoryPage();
}

} // namespace kelu
