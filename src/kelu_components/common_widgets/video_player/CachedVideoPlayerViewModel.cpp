/*
 * Shows the local path held by the URL's cached-file cell, or an empty path when there is no
 * entry.
 */
#include "CachedVideoPlayerViewModel.h"

#include "kelu_components/services/CachedFileProvider.h"

namespace kelu {

void CachedVideoPlayerViewModel::bind() {
    watch(cachedFileProvider(url()), [this](const std::optional<MediaCacheEntry>* entry) {
        return show(CachedVideoPlayerView({
            .file = entry && *entry ? (*entry)->localPath : QString(),
        }));
    });
}

} // namespace kelu
