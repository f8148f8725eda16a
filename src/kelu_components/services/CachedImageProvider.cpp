/*
 * Resolves a picture URL to a local path through the cache's fetch() and, if that throws, through
 * whatever lookup() still finds; a path that is empty after both becomes an exception.
 */
#include "kelu_components/services/CachedImageProvider.h"

#include "kelu_api/Exception.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

#include <QPointer>
#include <QUrl>

namespace kelu {

namespace {

QCoro::Task<QString> fetchImage(QPointer<MediaCache> cache, QUrl url) {
    QString path;
    try {
        path = co_await cache->fetch(url);
    } catch (...) {
        // The cache may have been destroyed during the wait, which is why it is held by QPointer
        // and checked again before the lookup.
        if (cache) {
            if (auto entry = cache->lookup(url))
                path = entry->localPath;
        }
    }
    if (path.isEmpty())
        throw Exception(QStringLiteral("Image not available"));
    co_return path;
}

} // namespace

const state::FutureProviderFamily<QString, QString> cachedImageProvider(
    "cachedImageProvider", [](state::Ref& ref, const QString& url) -> QCoro::Task<QString> {
        MediaCache& cache = ref.read(moduleContextProvider.cell())->mediaCache();
        const QUrl address(url);
        if (!address.isValid())
            throw Exception(QStringLiteral("Image not available"));
        return fetchImage(&cache, address);
    });

} // namespace kelu
