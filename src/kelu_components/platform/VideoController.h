#pragma once

#include "kelu_components/platform/VideoControllerError.h"
#include "kelu_components/platform/VideoPlayerOptions.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QVideoFrame>

#include <memory>
#include <vector>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace kelu {

// One video (a local file or a network URL) over Qt Multimedia, with the operations the screens
// use. Its frames go to every attached view (a VideoOutput's sink), so one controller can be shown
// in several places. Call dispose() when the owning screen goes away.
class VideoController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool looping READ isLooping NOTIFY loopingChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QSize videoSize READ videoSize NOTIFY videoSizeChanged)
    Q_PROPERTY(qreal volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)

public:
    // `lifecycle`, when given, is an object with the signals paused() and resumed() (the app
    // going to and coming back from the background); without it the application state of
    // QGuiApplication is followed.
    explicit VideoController(QUrl source, VideoPlayerOptions options = {},
                             QObject* lifecycle = nullptr, QObject* parent = nullptr);
    ~VideoController() override;

    // Opens the media; resolves once it is loaded. Throws VideoControllerError when it cannot
    // be opened or the controller is disposed meanwhile. Calling it again gives the same outcome.
    QCoro::Task<void> initialize();

    void setLooping(bool looping);
    // 0..1 (1 is the player's default).
    void setVolume(qreal volume);
    // Before initialisation, playback starts once the media is loaded.
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Issued once the media is loaded.
    Q_INVOKABLE void seekTo(qint64 positionMs);
    // Stops and releases the player; the controller stays as an inert object.
    void dispose();

    QUrl source() const { return m_source; }
    VideoPlayerOptions options() const { return m_options; }
    bool isInitialized() const { return m_state == State::Ready; }
    bool hasError() const { return m_state == State::Failed; }
    bool isDisposed() const { return m_disposed; }
    // What the user asked for (play / pause), also before the media is loaded.
    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_looping; }
    qreal volume() const { return m_volume; }
    qint64 duration() const;
    qint64 position() const;
    // Width / height of the picture; 1 until the size is known.
    qreal aspectRatio() const;
    QSize videoSize() const { return m_videoSize; }

    // The sink the player draws into.
    QVideoSink* videoSink() const { return m_sink; }
    // Frames are also copied to `sink` (for example a VideoOutput's videoSink) until detached.
    Q_INVOKABLE void attachView(QVideoSink* sink);
    Q_INVOKABLE void detachView(QVideoSink* sink);

public slots:
    void onAppPaused();
    void onAppResumed();

signals:
    // Each when its own property changed, so a binding on one is not re-evaluated for another
    // (the position moves many times a second while the rest stays).
    void initializedChanged();
    void playingChanged();
    void loopingChanged();
    void hasErrorChanged();
    void durationChanged();
    void aspectRatioChanged();
    void videoSizeChanged();
    void volumeChanged();
    void positionChanged(qint64 positionMs);

public:
    struct Waiter; // a pending initialize()

private:
    enum class State { Idle, Loading, Ready, Failed };

    void onMediaStatus();
    void onError();
    void onFrame(const QVideoFrame& frame);
    void settle(State state);
    void setPlaying(bool playing);
    void applySeek();
    void setVideoSize(QSize size);

    QUrl m_source;
    VideoPlayerOptions m_options;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QVideoSink* m_sink = nullptr;
    QList<QPointer<QVideoSink>> m_views;
    State m_state = State::Idle;
    bool m_disposed = false;
    bool m_playing = false;
    bool m_looping = false;
    bool m_pausedByApp = false;
    qreal m_volume = 1.0;
    qint64 m_pendingSeek = -1;
    bool m_seekQueued = false;
    QSize m_videoSize;
    std::vector<std::shared_ptr<Waiter>> m_waiters;
};

} // namespace kelu
