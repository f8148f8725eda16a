#pragma once

#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/services/ModuleContext.h"

#include <nlohmann/json.hpp>

namespace kelu::test {

// A module instance on the manual clock and without a QML engine, for the view-models and the
// theme a test makes itself ({.context = &module.context}).
struct BareModule {
    // Takes the keys of a launch message, as the host channel does (without its reply).
    void launch(const char* message) {
        context.container()
            .notifier(moduleKeysManagerProvider.notifier())
            .updateModuleKeys(ModuleKeysUpdate::fromLaunchMessage(nlohmann::json::parse(message)));
    }

    ManualClock clock;
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    ModuleContext context{messenger.moduleEnd(), platform,
                          ModuleContextOptions{.channelName = "x.test_kelu_module/result",
                                               .cacheDirectory = {},
                                               .clock = &clock}};
};

} // namespace kelu::test
