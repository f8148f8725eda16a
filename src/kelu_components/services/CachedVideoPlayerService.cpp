/*
 * Hands out video controllers whose source is chosen by a cache lookup: a stored file when there
 * is one, otherwise the URL itself while a download runs beside it. Controllers are returned
 * uninitialised, so the caller still has to call initialize(). A controller on a stored file is
 * also tied back to the cache, so its failure removes that entry.
 */
#include "kelu_components/services/CachedVideoPlayerService.h"

#include "kelu_api/Exception.h"
#include "kelu_components/platform/InBackground.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/VideoController.h"

namespace kelu {

CachedVideoPlayerService::CachedVideoPlayerService(MediaCache& cache,
                                                   VideoPlayerOptions playerOptions,
                                                   QObject* lifecycle)
    : m_cache(&cache)
    , m_playerOptions(playerOptions)
    , m_lifecycle(lifecycle) {}

std::shared_ptr<VideoController>
CachedVideoPlayerService::makeController(const QUrl& source, VideoPlayerOptions options,
                                         QObject* lifecycle) {
    // No QObject parent is passed, which leaves the shared pointer as the one owner; a parent
    // would delete the controller a second time.
    return std::shared_ptr<VideoController>(new VideoController(source, options, lifecycle),
                                            [](VideoController* controller) {
                                                controller->dispose();
                                                // Later: the last holder may let go inside one of
                                                // the controller's own signals.
                                                controller->deleteLater();
                                            });
}

void CachedVideoPlayerService::discardWhenUndecodable(VideoController* controller,
                                                      MediaCache& cache, const QUrl& url) {
    // Having the cache as context object ends the connection when the cache is destroyed. The raw
    // `controller` is valid inside the lambda because it is the sender. Any failed state counts,
    // not just a decoding error.
    QObject::connect(controller, &VideoController::hasErrorChanged, &cache,
                     [cache = QPointer<MediaCache>(&cache), controller, url] {
                         if (cache && controller->hasError())
                             cache->discard(url);
                     });
}

QCoro::Task<std::shared_ptr<VideoController>>
CachedVideoPlayerService::getControllerForVideo(QString url) {
    std::shared_ptr<VideoController> controller;
    try {
        if (!m_cache)
            throw std::runtime_error("media cache is gone");
        const QUrl address(url);
        if (auto entry = m_cache->lookup(address)) {
            controller =
                makeController(QUrl::fromLocalFile(entry->localPath), m_playerOptions, m_lifecycle);
            discardWhenUndecodable(controller.get(), *m_cache, address);
        } else {
            // A relative address such as "clip.mp4" is refused here, before a download starts for
            // it.
            if (!address.isValid() || address.isRelative())
                throw std::invalid_argument("not a media URL");
            inBackground(m_cache->download(address));
            controller = makeController(address, m_playerOptions, m_lifecycle);
        }
    } catch (...) {
        // Every cause above, from a missing cache to a bad URL, reaches the caller as this one
        // exception.
        throw Exception(QStringLiteral("Failed to load video"));
    }
    co_return controller;
}

} // namespace kelu
