#pragma once

#include "kelu_components/platform/VideoPlayerOptions.h"
#include "kelu_components/services/VideoPlayerService.h"

#include <QPointer>

class QObject;

namespace kelu {

class MediaCache;

// Plays the local copy when the media cache holds one; otherwise streams the URL at once while
// the cache downloads it in the background.
class CachedVideoPlayerService final : public VideoPlayerService {
public:
    // `lifecycle`: the object whose paused()/resumed() signals the controllers follow (the
    // module's platform services); null follows the application state.
    CachedVideoPlayerService(MediaCache& cache, VideoPlayerOptions playerOptions,
                             QObject* lifecycle = nullptr);

    QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString url) override;

    const VideoPlayerOptions& playerOptions() const { return m_playerOptions; }

    // A controller owned by a shared pointer that disposes it explicitly before deleting it.
    static std::shared_ptr<VideoController>
    makeController(const QUrl& source, VideoPlayerOptions options, QObject* lifecycle);

    // Drops the cache entry of `url` when `controller`, playing its stored file, fails: a file
    // the player cannot decode is downloaded again at the next showing.
    static void discardWhenUndecodable(VideoController* controller, MediaCache& cache,
                                       const QUrl& url);

private:
    QPointer<MediaCache> m_cache;
    VideoPlayerOptions m_playerOptions;
    QPointer<QObject> m_lifecycle;
};

} // namespace kelu
