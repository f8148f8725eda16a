#pragma once

#include "kelu_components/features/exercise_player/domain/AppLifecycleState.h"
#include "kelu_components/features/exercise_player/domain/AudioSettings.h"
#include "kelu_components/features/exercise_player/domain/ExerciseMedia.h"
#include "kelu_components/features/exercise_player/domain/ExercisePlayerVariant.h"
#include "kelu_components/features/exercise_player/domain/IExerciseVideo.h"
#include "kelu_components/platform/AudioClip.h"
#include "kelu_components/platform/VideoPlayerOptions.h"
#include "kelu_components/state/GuardSource.h"

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kelu {

class AudioSession;
class Clock;
struct ColorTheme;
class CountdownTimer;
class IAudioPlaylistPlayer;
class PlatformServices;
class VideoController;
namespace state {
class Container;
}

// Runs one exercise on screen: the looping video, the count-down timer and the playlist of
// spoken cues, with the player's controls. The variant carries what differs between the
// prescription and the workout screen. Everything is synchronous on the UI thread except the
// video's initialisation. `changed` says that something a screen shows may have changed; the
// QML element ExercisePlayer (ExercisePlayerElement) maps it into typed properties.
class ExercisePlayer : public QObject {
    Q_OBJECT
public:
    struct Services {
        Clock& clock;
        // Holds the audio-settings cells; read when the playlist is built and at each cue.
        state::Container& container;
        // Not owned; disposed at tear-down.
        IAudioPlaylistPlayer& audio;
        AudioSession& audioSession;
        ExerciseVideoFactory createVideo;
        // Lifecycle notifications (paused()); may be null.
        PlatformServices* lifecycle = nullptr;
        // Where a spoken clip is played from: the stored copy of its URL when there is one
        // (fetched with the workout, so the cues play offline); empty: the URL as it is.
        std::function<QString(const QString& url)> clipSource = {};
    };
    struct Actions {
        // When the timer reaches 0, and after the next button stopped the exercise.
        std::function<void()> onEnd;
        // The double tap on previous; empty when there is no previous item.
        std::function<void()> onPrevious;
    };

    static constexpr int animationDuration = 500; // ms, cue list <-> controls and the timer
    static inline const QString kHalfWayClip = QStringLiteral("assets/audio/audio-half-way.mp3");
    static inline const QString kCountdownClip = QStringLiteral("assets/audio/audio-countdown.mp3");
    static inline const QString kCueListIcon = QStringLiteral("assets/icon_info.svg");
    static inline const QString kCueListIconWhileShown = QStringLiteral("assets/clock_icon.svg");
    static inline const QString kSoundIcon = QStringLiteral("assets/icon_sound.svg");

    ExercisePlayer(ExercisePlayerVariant variant, ExerciseMedia media, Services services,
                   Actions actions = {}, QObject* parent = nullptr);
    ~ExercisePlayer() override;

    void setActions(Actions actions);

    // When the host screen is first shown: creates the video and the timer, registers for the
    // lifecycle, and starts the video's initialisation (which starts the exercise).
    void setUp();
    // When the host screen goes away: disposes the timer, the video and the audio player.
    void tearDown();

    void initAudio();
    void setInitialPlaylist();
    void addHalwaySound();
    void addCountDowndSound();
    void playTimerVideo(bool restart = false);
    void stopTimerVideo();
    void restartExercise();
    void didChangeAppLifecycleState(AppLifecycleState state);

    // The controls.
    Q_INVOKABLE void tapPlayPause();
    Q_INVOKABLE void tapPrevious();
    Q_INVOKABLE void doubleTapPrevious();
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapCueList();
    // The sound button: stops the exercise unless the cues are shown, and opens the sheet.
    Q_INVOKABLE void tapSound();
    // The sheet's confirm button and the dialog's close button.
    Q_INVOKABLE void closeAudioSettings();

    // What the screen shows.
    int value() const;
    QString timerText() const;
    bool isRunning() const;
    bool showCues() const { return m_showCues; }
    bool isAudioSettingsOpen() const { return m_settingsOpen; }
    bool isVideoReady() const { return m_videoReady; }
    bool hasVideoFailed() const { return m_videoFailed; }
    bool hasPrevious() const { return static_cast<bool>(m_actions.onPrevious); }
    QString cueListIcon() const { return m_showCues ? kCueListIconWhileShown : kCueListIcon; }
    QString soundIcon() const { return kSoundIcon; }
    const QStringList& cueTexts() const { return m_media.cueTexts; }
    VideoController* videoController() const;
    QColor timerColor() const;
    QColor cueIndicatorColor() const;
    QString settingsSheet() const { return m_variant.settingsSheet(); }
    static int animationDurationMs() { return animationDuration; }
    bool isSetUp() const { return m_setUp; }
    bool isTornDown() const { return m_tornDown; }

    const ExercisePlayerVariant& variant() const { return m_variant; }
    const ExerciseMedia& media() const { return m_media; }
    // Null before set-up and after tear-down.
    IExerciseVideo* video() const { return m_video.get(); }
    CountdownTimer* timerController() const { return m_timer.get(); }
    AudioSettings settings() const;

    static AudioClip sourceAudioHalfWay() { return AudioClip::asset(kHalfWayClip); }
    static AudioClip sourceAudioCountdown() { return AudioClip::asset(kCountdownClip); }
    static VideoPlayerOptions playerOptions() { return VideoPlayerOptions{true, false}; }

    // A player whose exercise and services are given before setUp() (QML's element).
    explicit ExercisePlayer(QObject* parent = nullptr);
    // Before set-up only; later calls are ignored.
    void setVariant(ExercisePlayerVariant variant);
    void setMedia(const ExerciseMedia& media);
    void setServices(Services services);

signals:
    // Anything the screen shows, but the theme's colours, may have changed.
    void changed();

private:
    void onVideoInitialized(bool ok);
    void onSecond(int value);
    void onTimerEnd();
    void appendTimingClip(const AudioClip& clip);
    ColorTheme theme() const;
    // Audio calls go through here: a failing player leaves the exercise silent, never broken.
    template<class F>
    void withAudio(F&& f);

    ExercisePlayerVariant m_variant;
    ExerciseMedia m_media;
    std::optional<Services> m_services;
    Actions m_actions;
    std::unique_ptr<IExerciseVideo> m_video;
    std::unique_ptr<CountdownTimer> m_timer;
    QMetaObject::Connection m_lifecycleConnection;
    bool m_setUp = false;
    bool m_tornDown = false;
    // Ends with the tear-down: a call that may end the screen asks it before going on.
    state::GuardSource m_life;
    bool m_audioAttached = false;
    bool m_audioFailed = false;
    bool m_showCues = false;
    bool m_settingsOpen = false;
    bool m_videoReady = false;
    bool m_videoFailed = false;
    // The first start of this player counts one exercise viewed in the usage report.
    bool m_counted = false;
};

} // namespace kelu
