/*
 * Creates `file` as an ordinary file before the context is given `file/cache` as its cache
 * directory, so that no such directory can be made.
 */
#include "ModuleWithoutACache.h"

#include <QFile>

namespace kelu::test {

ModuleWithoutACache::ModuleWithoutACache() {
    QFile blocker(dir.filePath("file"));
    blocked = blocker.open(QIODevice::WriteOnly);
    blocker.close();
    context = std::make_unique<ModuleContext>(
        messenger.moduleEnd(), platform,
        ModuleContextOptions{.channelName = "x.test_kelu_module/result",
                             .cacheDirectory = dir.filePath("file/cache")});
}

} // namespace kelu::test
