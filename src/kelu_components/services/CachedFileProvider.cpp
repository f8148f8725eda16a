/*
 * Answers a media lookup from the cache without waiting for a download: a hit yields the stored
 * entry, a miss yields nothing and leaves a background fetch running.
 */
#include "kelu_components/services/CachedFileProvider.h"

#include "kelu_components/platform/InBackground.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

QCoro::Task<std::optional<MediaCacheEntry>> cachedFile(MediaCache& cache, QString url) {
    const QUrl address(url);
    std::optional<MediaCacheEntry> entry = cache.lookup(address);
    // The fetch does not touch `entry`, so this call still returns nothing after a miss.
    if (!entry)
        inBackground(cache.fetch(address));
    co_return entry;
}

const state::FutureProviderFamily<std::optional<MediaCacheEntry>, QString> cachedFileProvider(
    "cachedFileProvider",
    [](state::Ref& ref, const QString& url) -> QCoro::Task<std::optional<MediaCacheEntry>> {
        MediaCache& cache = ref.read(moduleContextProvider.cell())->mediaCache();
        return cachedFile(cache, url);
    });

} // namespace kelu
