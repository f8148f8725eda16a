/*
 * Wraps an ExercisePlayer for QML by owning it together with its audio objects. Until setUp()
 * succeeds, the setters collect the exercise in m_host and m_media and the getters answer from
 * those or from defaults. Afterwards the player is the source of the timer, cue and video state,
 * the exercise setters are ignored, and taps are forwarded to it. Its signals, the audio player's
 * and the theme's are passed on so that bindings read again.
 */
#include "ExercisePlayerModel.h"

#include "kelu_components/features/exercise_player/domain/ControllerExerciseVideo.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/theme/ColorThemeNotifier.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu {

ExercisePlayerModel::ExercisePlayerModel(QObject* parent)
    : QObject(parent) {}

ExercisePlayerModel::~ExercisePlayerModel() {
    // Runs while the members still exist, so the player shuts down with its audio player and
    // session alive.
    tearDown();
}

void ExercisePlayerModel::componentComplete() {
    if (m_autoSetUp)
        setUp();
}

ExercisePlayerVariant ExercisePlayerModel::variant() const {
    return ExercisePlayerVariant::of(m_host == Workout ? ExercisePlayerHost::Workout
                                                       : ExercisePlayerHost::Prescription);
}

ExercisePlayer::Actions ExercisePlayerModel::actions() {
    ExercisePlayer::Actions actions;
    actions.onEnd = [this] { emit ended(); };
    // With no previous item the callback stays empty, and previousRequested() cannot be emitted
    // through it.
    if (m_hasPrevious)
        actions.onPrevious = [this] { emit previousRequested(); };
    return actions;
}

void ExercisePlayerModel::configure(ExercisePlayerHost host, const ExerciseMedia& media) {
    m_host = host == ExercisePlayerHost::Workout ? Workout : Prescription;
    m_media = media;
    emit configurationChanged();
}

void ExercisePlayerModel::setUp() {
    // The player is made at most once: tearDown() keeps it, so a second setUp() ends here. When
    // the context was not found no player exists yet, and a later call can try again.
    if (m_player)
        return;
    m_context = ModuleContext::fromObject(this);
    if (!m_context)
        return;
    m_session = std::make_unique<AudioSession>();
    m_audio = std::make_unique<AudioPlaylistPlayer>();
    // Connected before the player starts, so clip changes made during its set-up already reach
    // QML.
    connect(m_audio.get(), &IAudioPlaylistPlayer::currentIndexChanged, this,
            &ExercisePlayerModel::audioChanged);
    connect(m_audio.get(), &IAudioPlaylistPlayer::playingChanged, this,
            &ExercisePlayerModel::audioChanged);
    PlatformServices* platform = &m_context->platform();
    // The variant and media are handed over here, which is why their setters do nothing from now
    // on.
    m_player = std::make_unique<ExercisePlayer>(
        variant(), m_media,
        ExercisePlayer::Services{m_context->clock(), m_context->container(), *m_audio, *m_session,
                                 ControllerExerciseVideo::factory(platform), platform},
        actions());
    connect(m_player.get(), &ExercisePlayer::changed, this, &ExercisePlayerModel::changed);
    // Only the fact of a change is passed on; the colour getters read the theme from the container
    // each time.
    m_theme = m_context->container().listenAny(colorThemeNotifierProvider.cell(),
                                               [this] { emit themeChanged(); });
    m_player->setUp();
    // The getters have just switched from their fallbacks to the player, so bindings must read
    // again even if set-up itself reported nothing.
    emit changed();
    emit themeChanged();
}

void ExercisePlayerModel::tearDown() {
    // Ends theme notifications first. The player is torn down but not deleted, so getters can
    // still ask it for its state.
    m_theme.reset();
    if (m_player)
        m_player->tearDown();
}

// Like the other forwarders below, does nothing before set-up, so a view may call it at any time.
void ExercisePlayerModel::tapPlayPause() {
    if (m_player)
        m_player->tapPlayPause();
}
void ExercisePlayerModel::tapPrevious() {
    if (m_player)
        m_player->tapPrevious();
}
void ExercisePlayerModel::doubleTapPrevious() {
    if (m_player)
        m_player->doubleTapPrevious();
}
void ExercisePlayerModel::tapNext() {
    if (m_player)
        m_player->tapNext();
}
void ExercisePlayerModel::tapCueList() {
    if (m_player)
        m_player->tapCueList();
}
void ExercisePlayerModel::tapSound() {
    if (m_player)
        m_player->tapSound();
}
void ExercisePlayerModel::closeAudioSettings() {
    if (m_player)
        m_player->closeAudioSettings();
}
void ExercisePlayerModel::playTimerVideo() {
    if (m_player)
        m_player->playTimerVideo();
}
void ExercisePlayerModel::stopTimerVideo() {
    if (m_player)
        m_player->stopTimerVideo();
}

void ExercisePlayerModel::setHost(Host host) {
    if (m_host == host || m_player)
        return;
    m_host = host;
    emit configurationChanged();
    // Before set-up the shown timer value is derived from the host's variant, so it has to be read
    // again as well.
    emit changed();
}
void ExercisePlayerModel::setDurationSeconds(int seconds) {
    if (m_media.durationSeconds == seconds || m_player)
        return;
    // A negative length is stored as 0: -5 becomes 0, while 45 stays 45.
    m_media.durationSeconds = std::max(0, seconds);
    emit configurationChanged();
    emit changed();
}
void ExercisePlayerModel::setVideoUrl(const QString& url) {
    if (m_media.videoUrl == url || m_player)
        return;
    m_media.videoUrl = url;
    emit configurationChanged();
}
void ExercisePlayerModel::setNameClipUrl(const QString& url) {
    if (m_media.nameClipUrl == url || m_player)
        return;
    m_media.nameClipUrl = url;
    emit configurationChanged();
}
void ExercisePlayerModel::setFormTipsClipUrl(const QString& url) {
    if (m_media.formTipsClipUrl == url || m_player)
        return;
    m_media.formTipsClipUrl = url;
    emit configurationChanged();
}
void ExercisePlayerModel::setCueTexts(const QStringList& texts) {
    if (m_media.cueTexts == texts || m_player)
        return;
    m_media.cueTexts = texts;
    emit configurationChanged();
}
void ExercisePlayerModel::setCachedFile(const QString& path) {
    if (m_player)
        return;
    // An empty path means no cached copy and is stored as an absent value, so clearing it twice
    // counts as no change.
    std::optional<QString> next;
    if (!path.isEmpty())
        next = path;
    if (m_media.cachedFile == next)
        return;
    m_media.cachedFile = next;
    emit configurationChanged();
}
void ExercisePlayerModel::setHasPreviousItem(bool has) {
    if (m_hasPrevious == has)
        return;
    m_hasPrevious = has;
    // Unlike the exercise fields this may change during playback; the running player needs freshly
    // built actions, as the old ones reflect the earlier flag.
    if (m_player)
        m_player->setActions(actions());
    emit configurationChanged();
}

int ExercisePlayerModel::value() const {
    if (m_player)
        return m_player->value();
    // Before set-up the timer shows the variant's preset for this length, in whole seconds with
    // the rest cut off: a preset of 30500 ms gives 30.
    return static_cast<int>(variant().timerPresetMs(m_media.durationSeconds) / 1000);
}

QString ExercisePlayerModel::timerText() const {
    return toMinutesFormat(value());
}

QObject* ExercisePlayerModel::videoController() const {
    // Null until there is a player that has a video, so QML must expect null here.
    if (!m_player || !m_player->video())
        return nullptr;
    return m_player->video()->viewController();
}

QString ExercisePlayerModel::cueListIcon() const {
    return m_player ? m_player->cueListIcon() : ExercisePlayer::kCueListIcon;
}

QString ExercisePlayerModel::soundIcon() const {
    return ExercisePlayer::kSoundIcon;
}

QColor ExercisePlayerModel::timerColor() const {
    // Falls back to a default-constructed theme when no context has been found, so the colour can
    // be bound before set-up.
    const ColorTheme theme =
        m_context ? m_context->container().read(colorThemeNotifierProvider.cell()) : ColorTheme{};
    return variant().timerColor(theme);
}

QColor ExercisePlayerModel::cueIndicatorColor() const {
    const ColorTheme theme =
        m_context ? m_context->container().read(colorThemeNotifierProvider.cell()) : ColorTheme{};
    return variant().cueIndicatorColor(theme);
}

QString ExercisePlayerModel::settingsSheet() const {
    // Follows the configured host, so the sheet's name is known before a player exists.
    return m_host == Workout ? QStringLiteral("AudioSettingsContent.qml")
                             : QStringLiteral("PrescriptionAudioSettingsContent.qml");
}

QStringList ExercisePlayerModel::playlist() const {
    QStringList out;
    // Empty until setUp() has created the audio player.
    if (m_audio)
        for (const auto& clip : m_audio->clips())
            out << clip.toString();
    return out;
}

int ExercisePlayerModel::currentClip() const {
    // Also 0 without an audio player, so 0 alone does not prove that a clip exists; the playlist
    // tells.
    return m_audio ? m_audio->currentIndex() : 0;
}

} // namespace kelu
