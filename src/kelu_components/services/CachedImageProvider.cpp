/*
 * Turns a picture URL into something an image reader can open, trying the cache's fetch first,
 * then a copy already stored or the network URL, depending on how the fetch failed.
 */
#include "kelu_components/services/CachedImageProvider.h"

#include "kelu_api/Exception.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

#include <QPointer>

namespace kelu {

namespace {

QCoro::Task<QUrl> fetchImage(QPointer<MediaCache> cache, QUrl url) {
    QUrl source;
    try {
        source = QUrl::fromLocalFile(co_await cache->fetch(url));
    } catch (const MediaCacheError& e) {
        // The picture arrived but the folder could not keep it: the image reader loads it
        // from the network instead.
        if (e.kind() == MediaCacheError::Kind::Storage)
            source = url;
        else if (cache) {
            // The cache may have been destroyed while the download was awaited, hence the check of
            // the QPointer before this second use.
            if (auto entry = cache->lookup(url))
                source = QUrl::fromLocalFile(entry->localPath);
        }
    }
    if (source.isEmpty())
        throw Exception(QStringLiteral("Image not available"));
    co_return source;
}

} // namespace

const state::FutureProviderFamily<QUrl, QString> cachedImageProvider(
    "cachedImageProvider", [](state::Ref& ref, const QString& url) -> QCoro::Task<QUrl> {
        MediaCache& cache = ref.read(moduleContextProvider.cell())->mediaCache();
        const QUrl address(url);
        // This lambda is no coroutine, so the exception leaves the builder directly, before a task
        // exists.
        if (!address.isValid())
            throw Exception(QStringLiteral("Image not available"));
        return fetchImage(&cache, address);
    });

} // namespace kelu
