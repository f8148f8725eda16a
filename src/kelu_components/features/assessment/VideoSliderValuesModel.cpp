#include "VideoSliderValuesModel.h"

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

QCoro::Task<> downloadInBackground(QPointer<ModuleContext> context, QUrl url) {
    if (!context)
        co_return;
    try {
        co_await context->mediaCache().download(url);
    } catch (...) {
        // The next showing plays from the network again.
    }
}

} // namespace

VideoSliderValuesModel::VideoSliderValuesModel(QObject* parent)
    : QObject(parent) {}

VideoSliderValuesModel::~VideoSliderValuesModel() {
    if (m_controller)
        m_controller->dispose();
}

void VideoSliderValuesModel::setVideoUrl(const QString& url) {
    if (url == m_videoUrl)
        return;
    m_videoUrl = url;
    emit videoUrlChanged();
    if (m_complete)
        initializePlayer();
}

VideoController* VideoSliderValuesModel::controller() const {
    return m_controller.get();
}

qreal VideoSliderValuesModel::aspectRatio() const {
    return m_controller && m_initialized ? m_controller->aspectRatio() : 1.0;
}

int VideoSliderValuesModel::wholeSeconds(qint64 durationMs) {
    return durationMs > 0 ? static_cast<int>(durationMs / 1000) : 0;
}

int VideoSliderValuesModel::max() const {
    return m_controller && m_initialized ? wholeSeconds(m_controller->duration()) : 0;
}

void VideoSliderValuesModel::componentComplete() {
    m_complete = true;
    initializePlayer();
}

void VideoSliderValuesModel::initializePlayer() {
    m_player.supersede();
    if (m_controller)
        m_controller->dispose();
    m_controller.reset();
    m_initialized = false;
    m_value = 0;
    emit valuePositionChanged();
    emit changed();
    if (m_videoUrl.isEmpty())
        return;
    ModuleContext* context = ModuleContext::fromObject(this);
    const QUrl url(m_videoUrl);
    QUrl source = url;
    bool stored = false;
    if (context) {
        try {
            if (const auto entry = context->mediaCache().lookup(url)) {
                source = QUrl::fromLocalFile(entry->localPath);
                stored = true;
            }
        } catch (...) {
            // No usable cache: play from the network.
        }
    }
    VideoPlayerOptions options;
    options.mixWithOthers = true;
    options.allowBackgroundPlayback = false;
    m_controller = CachedVideoPlayerService::makeController(
        source, options, context ? &context->platform() : nullptr);
    const state::Guard guard = m_player.renew();
    initializeThen(m_controller, [this, guard](bool ok) {
        if (!guard)
            return;
        m_initialized = ok;
        // A loaded video draws nothing until it is moved: show its first frame, not a blank.
        if (ok) {
            m_controller->pause();
            m_controller->seekTo(0);
        }
        emit changed();
    });
    if (!stored && context)
        downloadInBackground(QPointer<ModuleContext>(context), url);
    emit changed();
}

void VideoSliderValuesModel::dragCompleted(const QVariant& position) {
    bool ok = false;
    const double number = position.toDouble(&ok);
    if (!position.isValid() || !ok || !std::isfinite(number) || number < 0)
        return;
    const auto seconds = static_cast<int>(number);
    m_value = seconds;
    emit valuePositionChanged();
    emit valueChanged(QString::number(seconds));
    if (m_controller)
        m_controller->seekTo(static_cast<qint64>(seconds) * 1000);
}

} // namespace kelu::assessment
