/*
 * Runs one exercise by keeping a countdown timer, a looping video and a playlist of spoken clips
 * in step. Set-up builds the timer first, then the video; once the video reports ready, the audio
 * session is configured, the playlist filled and the exercise started. Timer ticks add the timing
 * clips, and the timer's end calls the host's action. Timer callbacks and host actions can tear
 * the player down in the middle of a method, so starting and restarting ask a guard before they go
 * on. Tear-down is final.
 */
#include "kelu_components/features/exercise_player/domain/ExercisePlayer.h"
#include "kelu_components/persistence/UsageDataManager.h"

#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/AudioSessionConfiguration.h"
#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/platform/IAudioPlaylistPlayer.h"
#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/state/Container.h"
#include "kelu_components/theme/ColorTheme.h"
#include "kelu_components/theme/ColorThemeNotifier.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu {

ExercisePlayer::ExercisePlayer(ExercisePlayerVariant variant, ExerciseMedia media,
                               Services services, Actions actions, QObject* parent)
    : QObject(parent)
    , m_variant(variant)
    , m_media(std::move(media))
    , m_services(std::move(services))
    , m_actions(std::move(actions)) {}

ExercisePlayer::ExercisePlayer(QObject* parent)
    : QObject(parent) {}

ExercisePlayer::~ExercisePlayer() {
    tearDown();
}

void ExercisePlayer::setVariant(ExercisePlayerVariant variant) {
    // Frozen from set-up on, because the timer and the video are built from the variant and the
    // media there.
    if (m_setUp || m_variant == variant)
        return;
    m_variant = variant;
    emit changed();
}

void ExercisePlayer::setMedia(const ExerciseMedia& media) {
    if (m_setUp || m_media == media)
        return;
    m_media = media;
    emit changed();
}

void ExercisePlayer::setServices(Services services) {
    if (m_setUp)
        return;
    // Services holds references and so cannot be assigned; emplace() constructs it anew instead.
    m_services.emplace(std::move(services));
}

void ExercisePlayer::setActions(Actions actions) {
    m_actions = std::move(actions);
    emit changed();
}

// Runs f only between a successful initAudio() and tear-down. A throw is caught here, so the timer
// and video steps around the call still take place.
template<class F>
void ExercisePlayer::withAudio(F&& f) {
    // Until the playlist is attached the player has nothing of ours to play or stop.
    if (m_tornDown || !m_audioAttached || m_audioFailed)
        return;
    try {
        f(m_services->audio);
    } catch (...) {
        // A player that fails leaves the exercise silent; it is not asked again.
        m_audioFailed = true;
    }
}

void ExercisePlayer::setUp() {
    if (m_setUp || m_tornDown || !m_services)
        return;
    // Set before anything is built, so a nested call returns at once and the variant, media and
    // services can no longer be replaced.
    m_setUp = true;

    // The timer exists before the video can report itself ready.
    m_timer = std::make_unique<CountdownTimer>(
        m_services->clock, m_variant.timerPresetMs(m_media.durationSeconds),
        [this] { onTimerEnd(); }, [this](int v) { onSecond(v); });
    connect(m_timer.get(), &CountdownTimer::valueChanged, this, &ExercisePlayer::changed);
    connect(m_timer.get(), &CountdownTimer::runningChanged, this, &ExercisePlayer::changed);

    if (m_services->lifecycle)
        m_lifecycleConnection =
            connect(m_services->lifecycle, &PlatformServices::paused, this,
                    [this] { didChangeAppLifecycleState(AppLifecycleState::Paused); });

    // With no factory, or one that returns null, no ready report follows: set-up then attaches no
    // audio, and the exercise starts only through a variant that starts on show or through a
    // control.
    if (m_services->createVideo)
        m_video = m_services->createVideo(m_media.videoSource(), playerOptions());
    if (m_video) {
        m_video->setLooping(true);
        connect(m_video.get(), &IExerciseVideo::changed, this, &ExercisePlayer::changed);
        // The callback can arrive after tear-down or after this object is gone, so it asks its own
        // guard before using `this`.
        m_video->initialize([this, alive = m_life.guard()](bool ok) {
            if (alive)
                onVideoInitialized(ok);
        });
    }

    // Such a variant counts down while the video is still loading. The later ready report calls
    // playTimerVideo() again, and m_counted keeps that from counting a second view. The test of
    // m_tornDown covers an initialisation that completed at once and ended the screen.
    if (!m_tornDown && m_variant.startsTimerOnShow())
        playTimerVideo();
    emit changed();
}

void ExercisePlayer::onVideoInitialized(bool ok) {
    if (m_tornDown)
        return;
    if (!ok) {
        // Nothing starts by itself; play still works, without sound.
        m_videoFailed = true;
        emit changed();
        return;
    }
    m_videoReady = true;
    // Comes before the start, so that play() in playTimerVideo() finds the name and the form tips
    // already queued.
    initAudio();
    if (!m_tornDown)
        playTimerVideo();
}

void ExercisePlayer::tearDown() {
    if (m_tornDown)
        return;
    // The flag and the guard end first, so a callback set off by the disposals below finds the
    // player already finished.
    m_tornDown = true;
    m_life.supersede();
    if (m_lifecycleConnection)
        disconnect(m_lifecycleConnection);
    if (m_timer)
        m_timer->dispose();
    if (m_video)
        m_video->dispose();
    if (!m_services)
        return;
    // Called directly because withAudio() refuses once m_tornDown is set, and also done when audio
    // was never attached or has failed. Nothing may escape, as the destructor runs this too.
    try {
        m_services->audio.dispose();
    } catch (...) {
    }
}

void ExercisePlayer::initAudio() {
    if (m_tornDown || !m_services)
        return;
    try {
        m_services->audioSession.configure(AudioSessionConfiguration::speech());
    } catch (...) {
        // Without a session the exercise runs without sound.
        m_audioFailed = true;
        return;
    }
    // Must precede the filling of the playlist, which withAudio() would otherwise skip.
    m_audioAttached = true;
    setInitialPlaylist();
}

// Read from the container on each call instead of being cached, so a switch flipped during the
// exercise counts from the next cue on.
AudioSettings ExercisePlayer::settings() const {
    return m_services ? m_variant.readSettings(m_services->container) : AudioSettings{};
}

void ExercisePlayer::setInitialPlaylist() {
    if (m_tornDown)
        return;
    const AudioSettings current = settings();
    const auto source = [this](const QString& url) {
        return m_services->clipSource ? m_services->clipSource(url) : url;
    };
    withAudio([&](IAudioPlaylistPlayer& audio) {
        // Clearing also drops the timing clips of an earlier run, so a restart begins with the
        // name and the form tips only.
        audio.clear();
        // Appended as they stand: an empty address is the player's to skip.
        if (current.audioName)
            audio.append({AudioClip::url(source(m_media.nameClipUrl))});
        if (current.formTips)
            audio.append({AudioClip::url(source(m_media.formTipsClipUrl))});
    });
}

void ExercisePlayer::appendTimingClip(const AudioClip& clip) {
    if (m_tornDown || !settings().timingCues)
        return;
    // Jumping to the new clip cuts off whatever was still being spoken.
    withAudio([&](IAudioPlaylistPlayer& audio) {
        audio.append({clip});
        // The new clip is the last one: when the size after the append is 3, the seek goes to
        // index 2.
        audio.seekToClip(static_cast<int>(audio.clips().size()) - 1);
    });
}

void ExercisePlayer::addHalwaySound() {
    appendTimingClip(sourceAudioHalfWay());
}

void ExercisePlayer::addCountDowndSound() {
    appendTimingClip(sourceAudioCountdown());
}

void ExercisePlayer::onSecond(int v) {
    if (m_tornDown)
        return;
    // Both tests run for every value, so short exercises can get both clips at once.
    if (v == m_media.durationSeconds / 2) {
        // The half is an integer division: 45 seconds give 22. For 6 or 7 seconds it is 3, so the
        // countdown clip below is due on the same tick and its jump cuts this one off.
        addHalwaySound();
        withAudio([](IAudioPlaylistPlayer& audio) { audio.play(); });
    }
    if (v == 3) {
        addCountDowndSound();
        withAudio([](IAudioPlaylistPlayer& audio) { audio.play(); });
    }
}

void ExercisePlayer::onTimerEnd() {
    if (m_tornDown)
        return;
    // Nothing is stopped first; the action may replace the whole screen.
    if (auto onEnd = m_actions.onEnd)
        onEnd();
}

void ExercisePlayer::playTimerVideo(bool restart) {
    if (m_tornDown || !m_timer)
        return;
    const state::Guard alive = m_life.guard();
    if (!m_counted) {
        // Counted before the timer starts: a start can end the exercise and its screen at once.
        m_counted = true;
        m_services->container.notifier(usageDataManagerProvider.notifier())
            .incrementExercisesViewed();
    }
    m_timer->start(); // may publish a cue value or end the timer (and the screen) at once
    // The guard is a local, so it can be asked even if the start destroyed this object; reading
    // m_tornDown could not be relied on here.
    if (!alive)
        return;
    if (m_video)
        m_video->play();
    // An ordinary resume keeps the queue as it is; a restart or a change of settings rebuilds it
    // before play().
    if (restart)
        setInitialPlaylist();
    withAudio([](IAudioPlaylistPlayer& audio) { audio.play(); });
    emit changed();
}

void ExercisePlayer::stopTimerVideo() {
    if (m_tornDown || !m_timer)
        return;
    m_timer->stop();
    if (m_video)
        m_video->pause();
    withAudio([](IAudioPlaylistPlayer& audio) { audio.stop(); });
    emit changed();
}

void ExercisePlayer::restartExercise() {
    if (m_tornDown || !m_timer)
        return;
    const state::Guard alive = m_life.guard();
    // Stopped before the reset, because the reset reaches onSecond(), which may already start a
    // timing clip.
    withAudio([](IAudioPlaylistPlayer& audio) { audio.stop(); });
    m_timer->reset(); // publishes the full time again, which runs the cue schedule
    if (!alive)
        return;
    if (m_video)
        m_video->seekTo(0);
    withAudio([](IAudioPlaylistPlayer& audio) { audio.seekToClip(0); });
    // Passing true queues the name and form tips afresh. If the exercise had been started before,
    // m_counted is set and the replay adds no view.
    playTimerVideo(true);
}

void ExercisePlayer::didChangeAppLifecycleState(AppLifecycleState state) {
    if (m_tornDown || state != AppLifecycleState::Paused)
        return;
    // Only the speech: the timer keeps counting and the video follows its own option.
    withAudio([](IAudioPlaylistPlayer& audio) { audio.stop(); });
}

void ExercisePlayer::tapPlayPause() {
    if (isRunning())
        stopTimerVideo();
    else
        playTimerVideo();
}

void ExercisePlayer::tapPrevious() {
    restartExercise();
}

void ExercisePlayer::doubleTapPrevious() {
    if (m_tornDown || !m_actions.onPrevious)
        return;
    // Copied because the action may destroy this player while it runs.
    auto onPrevious = m_actions.onPrevious;
    if (m_variant.stopsBeforePrevious()) {
        const state::Guard alive = m_life.guard();
        stopTimerVideo();
        if (!alive)
            return;
    }
    onPrevious();
}

void ExercisePlayer::tapNext() {
    if (m_tornDown)
        return;
    // The copy keeps the action callable if it destroys the player. The guard skips it when
    // stopping has already ended the screen.
    auto onEnd = m_actions.onEnd;
    const state::Guard alive = m_life.guard();
    stopTimerVideo();
    if (alive && onEnd)
        onEnd();
}

void ExercisePlayer::tapCueList() {
    if (m_tornDown || !m_timer)
        return;
    // Starting the timer can run the end action and take the screen down, so m_showCues is flipped
    // only if the guard still holds.
    const state::Guard alive = m_life.guard();
    // The timer alone: the video and the speech go on.
    if (m_timer->isRunning())
        m_timer->stop();
    else
        m_timer->start();
    if (!alive)
        return;
    m_showCues = !m_showCues;
    emit changed();
}

void ExercisePlayer::tapSound() {
    if (m_tornDown)
        return;
    // closeAudioSettings() tests the same flag: the exercise stopped here is started again there,
    // and while the cue texts are shown neither touches it.
    if (!m_showCues)
        stopTimerVideo();
    m_settingsOpen = true;
    emit changed();
}

void ExercisePlayer::closeAudioSettings() {
    if (m_tornDown || !m_settingsOpen)
        return;
    m_settingsOpen = false;
    emit changed();
    // The new choices take effect at once, unless the cue texts are shown.
    if (!m_showCues)
        playTimerVideo(true);
}

int ExercisePlayer::value() const {
    if (m_timer)
        return m_timer->value();
    // Before set-up there is no timer, so the preset stands in, cut down to whole seconds: 29500
    // ms would give 29.
    return static_cast<int>(m_variant.timerPresetMs(m_media.durationSeconds) / 1000);
}

QString ExercisePlayer::timerText() const {
    return toMinutesFormat(value());
}

bool ExercisePlayer::isRunning() const {
    return m_timer && m_timer->isRunning();
}

VideoController* ExercisePlayer::videoController() const {
    return m_video ? m_video->viewController() : nullptr;
}

QColor ExercisePlayer::timerColor() const {
    return m_variant.timerColor(theme());
}

QColor ExercisePlayer::cueIndicatorColor() const {
    return m_variant.cueIndicatorColor(theme());
}

ColorTheme ExercisePlayer::theme() const {
    // Without services a default theme is used, so the colours can be read before setServices().
    return m_services ? m_services->container.read(colorThemeNotifierProvider.cell())
                      : ColorTheme{};
}

} // namespace kelu
