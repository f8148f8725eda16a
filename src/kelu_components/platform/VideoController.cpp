/*
 * Plays one video source through a QMediaPlayer and passes its frames on to attached view sinks.
 * initialize() starts the load, and player signals lead to settle(), which moves the state to
 * Ready or Failed and then resumes the waiting coroutines. Play, loop and seek requests made
 * earlier are only remembered and take effect at Ready. m_playing holds what the caller wants,
 * while m_pausedByApp holds playback back in the background without losing that wish. After
 * dispose() the player pointers are null.
 */
#include "kelu_components/platform/VideoController.h"

#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoSink>

#include <coroutine>
#include <utility>

namespace kelu {

// Shared by the controller and one initialize() call, so it stays valid whichever of them goes
// first.
struct VideoController::Waiter {
    bool done = false;
    bool ok = false;
    std::coroutine_handle<> handle;
};

namespace {

// A class with its own constructor: GCC 12 destroys an aggregate temporary awaiter twice.
struct WaiterAwaiter {
    explicit WaiterAwaiter(std::shared_ptr<VideoController::Waiter> w)
        : waiter(std::move(w)) {}
    std::shared_ptr<VideoController::Waiter> waiter;
    // A waiter settled before the wait, as with an empty source, continues without suspending;
    // otherwise nobody would resume it.
    bool await_ready() const noexcept { return waiter->done; }
    void await_suspend(std::coroutine_handle<> h) { waiter->handle = h; }
    void await_resume() const noexcept {}
};

} // namespace

VideoController::VideoController(QUrl source, VideoPlayerOptions options, QObject* lifecycle,
                                 QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_options(options) {
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_sink = new QVideoSink(this);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &VideoController::onMediaStatus);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &VideoController::onError);
    connect(m_player, &QMediaPlayer::durationChanged, this, &VideoController::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &VideoController::positionChanged);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoController::onFrame);

    if (!m_options.allowBackgroundPlayback) {
        const QMetaObject* meta = lifecycle ? lifecycle->metaObject() : nullptr;
        // Signals are matched by name, so a plain QObject with paused() will do. The application
        // state is used only when no object was given.
        if (meta && meta->indexOfSignal("paused()") >= 0) {
            connect(lifecycle, SIGNAL(paused()), this, SLOT(onAppPaused()));
            if (meta->indexOfSignal("resumed()") >= 0)
                connect(lifecycle, SIGNAL(resumed()), this, SLOT(onAppResumed()));
        } else if (!lifecycle && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                    [this](Qt::ApplicationState state) {
                        // Inactive is only a lost focus on the desktop; it is not the background.
                        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                            onAppPaused();
                        else if (state == Qt::ApplicationActive)
                            onAppResumed();
                    });
        }
    }
}

VideoController::~VideoController() {
    dispose();
}

QCoro::Task<void> VideoController::initialize() {
    if (m_disposed)
        throw VideoControllerError("video controller is disposed");
    if (m_state == State::Ready)
        co_return;
    if (m_state == State::Failed)
        throw VideoControllerError("video cannot be opened");
    auto waiter = std::make_shared<Waiter>();
    // Each caller during loading queues its own waiter, but only the first one, finding Idle,
    // starts the load.
    m_waiters.push_back(waiter);
    if (m_state == State::Idle) {
        // Set before the source, because the handlers settle nothing while Idle and a report could
        // come before setSource() returns.
        m_state = State::Loading;
        if (m_source.isEmpty())
            settle(State::Failed);
        else
            m_player->setSource(m_source);
    }
    // Only the waiter is used after the wait: the controller may be gone by then.
    // Named: GCC 12 destroys a braced temporary awaiter twice.
    WaiterAwaiter awaiter{waiter};
    co_await awaiter;
    if (!waiter->ok)
        throw VideoControllerError("video cannot be opened");
}

// Ends a load, or turns a ready video into a failed one. The old flags are read first so that
// signals go out only on a real change.
void VideoController::settle(State state) {
    const bool wasInitialized = isInitialized();
    const bool hadError = hasError();
    m_state = state;
    // Taken into a local list because a resumed coroutine may call back in or destroy the
    // controller; the loop below touches no member.
    auto waiters = std::move(m_waiters);
    m_waiters.clear();
    if (state == State::Ready) {
        if (!m_videoSize.isValid()) {
            const QVariant resolution = m_player->metaData().value(QMediaMetaData::Resolution);
            if (resolution.canConvert<QSize>())
                setVideoSize(resolution.toSize());
        }
        // Applies what was asked for during loading: loop count, seek position, and playback
        // unless the app is in the background.
        m_player->setLoops(m_looping ? QMediaPlayer::Infinite : 1);
        applySeek();
        if (m_playing && !m_pausedByApp)
            m_player->play();
    }
    if (isInitialized() != wasInitialized)
        emit initializedChanged();
    if (hasError() != hadError)
        emit hasErrorChanged();
    for (const auto& w : waiters) {
        w->done = true;
        w->ok = state == State::Ready;
        if (auto h = std::exchange(w->handle, nullptr))
            h.resume();
    }
}

void VideoController::onMediaStatus() {
    if (m_disposed)
        return;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
        // Network media report buffering first; the duration is known once loaded.
        if (m_state == State::Loading)
            settle(State::Ready);
        else
            applySeek();
        break;
    case QMediaPlayer::BufferedMedia:
        // A buffered report with duration 0 does not finish the load; it waits for a later status.
        if (m_state == State::Loading && m_player->duration() > 0)
            settle(State::Ready);
        else
            applySeek();
        break;
    case QMediaPlayer::EndOfMedia:
        if (m_state == State::Loading) {
            settle(State::Ready);
        } else if (m_looping && m_playing) {
            // Some backends ignore setLoops; start over by hand.
            m_player->setPosition(0);
            m_player->play();
        } else {
            // Playback ran out, so the flag drops; a later play() rewinds from here.
            setPlaying(false);
        }
        break;
    case QMediaPlayer::InvalidMedia:
        onError();
        break;
    default:
        break;
    }
}

void VideoController::onError() {
    // One failure can arrive as both an error signal and InvalidMedia; the second finds Failed and
    // is ignored.
    if (m_disposed || m_state == State::Failed)
        return;
    if (m_state == State::Loading || m_state == State::Ready) {
        setPlaying(false);
        settle(State::Failed);
    }
}

void VideoController::setLooping(bool looping) {
    if (m_disposed || m_looping == looping)
        return;
    m_looping = looping;
    if (m_state == State::Ready)
        m_player->setLoops(looping ? QMediaPlayer::Infinite : 1);
    emit loopingChanged();
}

void VideoController::setVolume(qreal volume) {
    volume = std::clamp(volume, 0.0, 1.0);
    // qFuzzyCompare is relative and unreliable around 0, so both sides are shifted by 1. A volume
    // of 1.4 has become 1.0 by now, and setting it again does nothing.
    if (m_disposed || qFuzzyCompare(volume + 1, m_volume + 1))
        return;
    m_volume = volume;
    m_audio->setVolume(float(volume));
    emit volumeChanged();
}

void VideoController::play() {
    if (m_disposed)
        return;
    // Set before the player is told: it may report the end of the media at once.
    const bool changedNow = !std::exchange(m_playing, true);
    // While loading, or with the app in the background, only the wish is recorded; settle() or
    // onAppResumed() starts the player later.
    if (m_state == State::Ready && !m_pausedByApp) {
        if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
            m_player->setPosition(0);
        m_player->play();
    }
    if (changedNow)
        emit playingChanged();
}

void VideoController::pause() {
    if (m_disposed)
        return;
    // Also cancels a wish recorded while loading or in the background, so nothing starts later by
    // itself.
    const bool changedNow = std::exchange(m_playing, false);
    if (m_state == State::Ready)
        m_player->pause();
    if (changedNow)
        emit playingChanged();
}

void VideoController::setPlaying(bool playing) {
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

void VideoController::seekTo(qint64 positionMs) {
    if (m_disposed)
        return;
    // -1 means no seek is pending, so negative positions become 0. Once Ready, seekTo(1000) and
    // then seekTo(5000) in one turn queue a single call, which uses 5000.
    m_pendingSeek = std::max<qint64>(0, positionMs);
    applySeek();
}

void VideoController::applySeek() {
    if (m_pendingSeek < 0 || m_state != State::Ready || m_seekQueued)
        return;
    // Issued from the next turn of the event loop: a position set while the backend is still
    // reporting the load (inside its status signal) is dropped.
    m_seekQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_seekQueued = false;
            if (m_disposed || m_pendingSeek < 0 || m_state != State::Ready)
                return;
            const auto status = m_player->mediaStatus();
            if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia)
                return; // issued again on the next status change
            m_player->setPosition(std::exchange(m_pendingSeek, -1));
        },
        Qt::QueuedConnection);
}

void VideoController::onAppPaused() {
    if (m_disposed || m_options.allowBackgroundPlayback || m_pausedByApp)
        return;
    // m_playing stays as it was, so that onAppResumed() knows whether to go on.
    m_pausedByApp = true;
    if (m_state == State::Ready)
        m_player->pause();
}

void VideoController::onAppResumed() {
    if (m_disposed || !m_pausedByApp)
        return;
    m_pausedByApp = false;
    // Playback that was wanted before the app left goes on.
    if (m_playing && m_state == State::Ready)
        m_player->play();
}

qint64 VideoController::duration() const {
    return m_player ? m_player->duration() : 0;
}

qint64 VideoController::position() const {
    return m_player ? m_player->position() : 0;
}

qreal VideoController::aspectRatio() const {
    if (!m_videoSize.isValid() || m_videoSize.height() <= 0)
        return 1.0;
    return qreal(m_videoSize.width()) / m_videoSize.height();
}

void VideoController::setVideoSize(QSize size) {
    if (!size.isValid() || size.isEmpty() || size == m_videoSize)
        return;
    // Going from 1280x720 to 1920x1080 changes the size but keeps the ratio, so only
    // videoSizeChanged is emitted.
    const qreal ratio = aspectRatio();
    m_videoSize = size;
    emit videoSizeChanged();
    if (aspectRatio() != ratio)
        emit aspectRatioChanged();
}

void VideoController::onFrame(const QVideoFrame& frame) {
    if (m_disposed)
        return;
    if (frame.isValid())
        setVideoSize(frame.size());
    // Entries that have become null must go before the loop calls through them.
    m_views.removeAll(nullptr);
    for (const auto& view : std::as_const(m_views))
        view->setVideoFrame(frame);
}

void VideoController::attachView(QVideoSink* sink) {
    // The controller's own sink is refused, as forwarding to it would feed its frames back into
    // onFrame().
    if (m_disposed || !sink || sink == m_sink || m_views.contains(sink))
        return;
    m_views.append(sink);
    // Shows the current frame at once, so a view attached during a pause has a picture before the
    // next frame.
    const QVideoFrame current = m_sink->videoFrame();
    if (current.isValid())
        sink->setVideoFrame(current);
}

void VideoController::detachView(QVideoSink* sink) {
    m_views.removeAll(sink);
}

void VideoController::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    m_playing = false;
    m_views.clear();
    if (m_player) {
        // Disconnected before stop(), so its signals cannot come back into the handlers of a
        // controller being taken down.
        m_player->disconnect(this);
        m_sink->disconnect(this);
        m_player->stop();
        m_player->setVideoSink(nullptr);
        // Deleted later: dispose may run inside one of the player's own signals. They are
        // children of this object, so they never outlive it.
        m_player->deleteLater();
        m_audio->deleteLater();
        m_sink->deleteLater();
        m_player = nullptr;
        m_audio = nullptr;
        m_sink = nullptr;
    }
    if (m_state == State::Loading)
        m_state = State::Failed;
    // Waiting initialize() calls resume with ok false and throw; the list is local because a
    // resumed caller may destroy the controller.
    auto waiters = std::move(m_waiters);
    m_waiters.clear();
    for (const auto& w : waiters) {
        w->done = true;
        w->ok = false;
        if (auto h = std::exchange(w->handle, nullptr))
            h.resume();
    }
}

} // namespace kelu
