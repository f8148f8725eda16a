// Stand-in for ModuleContext::mediaCache() while the module library declares it without a
// body; weak, so the library's own definition is used once it has one. Delete it then.
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

__attribute__((weak)) MediaCache& ModuleContext::mediaCache() {
    if (!m_mediaCache)
        m_mediaCache = std::make_unique<MediaCache>(cacheDirectory(), m_network);
    return *m_mediaCache;
}

} // namespace kelu
