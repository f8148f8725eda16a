#pragma once

#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/InProcessMessenger.h"
#include "kelu_components/services/ModuleContext.h"

#include <QTemporaryDir>

#include <memory>

namespace kelu::test {

// A module instance whose cache folder cannot be made: a file stands where its parent would be.
struct ModuleWithoutACache {
    ModuleWithoutACache();

    QTemporaryDir dir;
    bool blocked = false; // whether the file in the way was made
    InProcessMessenger messenger;
    DesktopPlatformServices platform;
    std::unique_ptr<ModuleContext> context;
};

} // namespace kelu::test
