/*
 * Sends the usage report to the host and then asks the platform to close the view. Each step has
 * its own try block, so a report that fails does not keep the module open.
 */
#include "kelu_components/services/ExitSdk.h"

#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/services/MethodChannelService.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

void exitSDK(state::Container& container) {
    try {
        const QString report = container.read(usageDataManagerProvider.cell()).toJson();
        auto service = container.read(invokeMethodChannelProvider.cell());
        service->sendData(report); // the view closes at once, without the host's reply
    } catch (...) {
    }
    try {
        container.read(moduleContextProvider.cell())->platform().closeModuleView();
    } catch (...) {
    }
}

} // namespace kelu
