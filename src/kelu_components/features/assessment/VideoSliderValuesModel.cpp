/*
 * Plays an assessment's video under a slider whose position, in whole seconds, is the answer. A
 * new address runs bind(), which releases the old player, looks for a stored copy, creates a
 * controller and initializes it in the background. The view first shows the player as not
 * initialized, and the callback shows it again with the outcome. m_player's guard ties that
 * callback to the latest bind(), so a late result for an earlier video is dropped.
 */
#include "VideoSliderValuesModel.h"

#include "kelu_components/platform/InBackground.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/CachedVideoPlayerService.h"
#include "kelu_components/services/ModuleContext.h"

#include <QCoro/QCoroTask>

#include <cmath>
#include <functional>

namespace kelu::assessment {

namespace {

// The parameters are taken by value because they must live in the coroutine while it is suspended;
// the shared pointer keeps the controller alive even after the model lets go of it. done runs
// after success and after failure of the initialization.
QCoro::Task<> initializeThen(std::shared_ptr<VideoController> controller,
                             std::function<void(bool)> done) {
    bool ok = false;
    try {
        co_await controller->initialize();
        ok = true;
    } catch (...) {
        ok = false; // stays on the empty box; nothing is reported
    }
    done(ok);
}

} // namespace

VideoSliderValuesModel::~VideoSliderValuesModel() {
    releasePlayer();
}

void VideoSliderValuesModel::setVideoUrl(const QString& url) {
    if (!assign(m_videoUrl, url))
        return;
    emit videoUrlChanged();
    rebind();
}

// Rounds down, so 12900 ms gives 12 and the slider's end never lies past the end of the video. An
// unknown or negative duration gives 0.
int VideoSliderValuesModel::wholeSeconds(qint64 durationMs) {
    return durationMs > 0 ? static_cast<int>(durationMs / 1000) : 0;
}

// The controller is asked for its aspect ratio and duration only once it is initialized; until
// then the view has ratio 1.0 and max 0.
VideoSliderValuesView VideoSliderValuesModel::viewOf(VideoController* controller, bool initialized,
                                                     int position) {
    const bool open = controller && initialized;
    return VideoSliderValuesView({.controller = controller,
                                  .initialized = open,
                                  .aspectRatio = open ? controller->aspectRatio() : 1.0,
                                  .max = open ? wholeSeconds(controller->duration()) : 0,
                                  .position = position});
}

// The guard is superseded before the controller is disposed, so a pending initialization can no
// longer reach the model. m_controller keeps its pointer; bind() moves it out afterwards.
void VideoSliderValuesModel::releasePlayer() {
    m_player.supersede();
    if (m_controller)
        m_controller->dispose();
}

void VideoSliderValuesModel::bind() {
    releasePlayer();
    // The view holds a raw pointer to the old controller, so the controller is kept alive until
    // the empty view has replaced it, and only then released.
    std::shared_ptr<VideoController> previous = std::move(m_controller);
    show(viewOf(nullptr, false, 0));
    previous.reset();
    if (m_videoUrl.isEmpty())
        return;
    ModuleContext* module = context();
    const QUrl url(m_videoUrl);
    QUrl source = url;
    bool stored = false;
    try {
        if (const auto entry = module->mediaCache().lookup(url)) {
            source = QUrl::fromLocalFile(entry->localPath);
            stored = true;
        }
    } catch (...) {
        // No usable cache: play from the network.
    }
    VideoPlayerOptions options;
    options.mixWithOthers = true;
    options.allowBackgroundPlayback = false;
    m_controller = CachedVideoPlayerService::makeController(source, options, &module->platform());
    // Renewed after releasePlayer() has ended the previous guard; the callback below tests it
    // before it touches any member.
    const state::Guard guard = m_player.renew();
    initializeThen(m_controller, [this, guard](bool ok) {
        if (!guard)
            return;
        // A loaded video draws nothing until it is moved: show its first frame, not a blank.
        if (ok) {
            m_controller->pause();
            m_controller->seekTo(0);
        }
        show(viewOf(m_controller.get(), ok, view().position()));
    });
    // Fetches the original address for a later visit, while this controller keeps playing from the
    // network.
    if (!stored)
        inBackground(module->mediaCache().download(url));
    show(viewOf(m_controller.get(), false, 0));
}

void VideoSliderValuesModel::dragCompleted(const QVariant& position) {
    bool ok = false;
    const double number = position.toDouble(&ok);
    if (!position.isValid() || !ok || !std::isfinite(number) || number < 0)
        return;
    // Cuts off the fraction, in line with the whole seconds of max: 7.9 is shown and reported as
    // 7, and the video moves to 7000 ms.
    const auto seconds = static_cast<int>(number);
    show(view().copyWith({.position = seconds}));
    emit valueChanged(QString::number(seconds));
    // The answer has been reported by now, so a drag counts even without a controller to move.
    if (m_controller)
        m_controller->seekTo(static_cast<qint64>(seconds) * 1000);
}

} // namespace kelu::assessment
