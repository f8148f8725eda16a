/*
 * Answers from the cache straight away without waiting for the network: a miss returns nothing and
 * sets off a fetch whose result only a later lookup can see.
 */
#include "kelu_components/services/CachedFileProvider.h"

#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

namespace {

// Fills the cache without anyone waiting; a failed download is silent (the next lookup misses).
QCoro::Task<> fetchInBackground(MediaCache& cache, QUrl url) {
    try {
        co_await cache.fetch(std::move(url));
    } catch (...) {
    }
}

} // namespace

QCoro::Task<std::optional<MediaCacheEntry>> cachedFile(MediaCache& cache, QString url) {
    const QUrl address(url);
    std::optional<MediaCacheEntry> entry = cache.lookup(address);
    // The returned task is dropped on purpose; a QCoro coroutine runs on after its task object is
    // gone.
    if (!entry)
        fetchInBackground(cache, address);
    co_return entry;
}

const state::FutureProviderFamily<std::optional<MediaCacheEntry>, QString> cachedFileProvider(
    "cachedFileProvider",
    [](state::Ref& ref, const QString& url) -> QCoro::Task<std::optional<MediaCacheEntry>> {
        MediaCache& cache = ref.read(moduleContextProvider.cell())->mediaCache();
        return cachedFile(cache, url);
    });

} // namespace kelu
