/*
 * Connects an ExercisePlayer to QML: properties configure it, the module supplies its services,
 * and its changes come back as a fresh view record. Host and media have to be set before bind
 * performs the one-time set-up, as later values are ignored. The player reports its end and a
 * request for the previous item through actions, which become signals here. The destructor unbinds
 * before it tears the player down.
 */
#include "ExercisePlayerElement.h"

#include "kelu_components/common_widgets/InstructionRows.h"
#include "kelu_components/features/exercise_player/domain/ControllerExerciseVideo.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/services/CachedVideoPlayerService.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/theme/ColorThemeNotifier.h"

namespace kelu {

ExercisePlayerElement::ExercisePlayerElement(QObject* parent)
    : ViewModel(parent) {
    connect(&m_player, &ExercisePlayer::changed, this, &ExercisePlayerElement::refreshView);
}

ExercisePlayerElement::~ExercisePlayerElement() {
    unbind();
    // The audio player goes with this object, after the player's tear-down disposed it.
    m_player.tearDown();
}

// The theme is watched because the view holds colours as text, which must be produced again when
// the theme changes. The set-up comes first and does nothing on a repeated bind.
void ExercisePlayerElement::bind() {
    setUp();
    watch(colorThemeNotifierProvider.cell(), [this](const ColorTheme&) { return refreshView(); });
}

void ExercisePlayerElement::setUp() {
    ModuleContext* module = context();
    if (!module || m_player.isSetUp())
        return;
    // The services below refer to these two objects rather than own them, so both must exist
    // before setServices and outlive the player's use of them.
    m_session = std::make_unique<AudioSession>();
    m_audio = std::make_unique<AudioPlaylistPlayer>();
    PlatformServices* platform = &module->platform();
    // The player is this object's member: its calls never outlive the module instance.
    const auto clipSource = [module](const QString& url) {
        // A clip found in the media cache plays from its local file; otherwise its URL is passed
        // on unchanged.
        if (const auto entry = module->mediaCache().lookup(QUrl(url)))
            return QUrl::fromLocalFile(entry->localPath).toString();
        return url;
    };
    m_player.setServices(
        ExercisePlayer::Services{module->clock(), module->container(), *m_audio, *m_session,
                                 ControllerExerciseVideo::factory(platform), platform, clipSource});
    // The actions must be in place before setUp, which can end the exercise at once and then needs
    // onEnd.
    m_player.setActions(hostActions());
    m_player.setUp();
    if (m_player.isTornDown()) // its start ended the exercise and the screen with it
        return;
    // Bindings that read the controller before set-up got null and need this signal to read it
    // again.
    emit videoControllerChanged();
    // A stored video that does not decode would fail at every later showing too.
    if (media().cachedFile && videoController())
        CachedVideoPlayerService::discardWhenUndecodable(videoController(), module->mediaCache(),
                                                         QUrl(media().videoUrl));
}

bool ExercisePlayerElement::refreshView() {
    return show(viewOf(m_player));
}

ExercisePlayerView ExercisePlayerElement::viewOf(const ExercisePlayer& player) {
    // Colours become "#AARRGGBB" text, alpha first: opaque red is "#ffff0000".
    return ExercisePlayerView({
        .value = player.value(),
        .timerText = player.timerText(),
        .running = player.isRunning(),
        .showCues = player.showCues(),
        .settingsOpen = player.isAudioSettingsOpen(),
        .videoReady = player.isVideoReady(),
        .videoFailed = player.hasVideoFailed(),
        .hasPrevious = player.hasPrevious(),
        .cueListIcon = player.cueListIcon(),
        .timerColor = player.timerColor().name(QColor::HexArgb),
        .cueIndicatorColor = player.cueIndicatorColor().name(QColor::HexArgb),
        .settingsSheet = player.settingsSheet(),
    });
}

ExercisePlayer::Actions ExercisePlayerElement::hostActions() {
    ExercisePlayer::Actions actions;
    actions.onEnd = [this] { emit ended(); };
    // Without a previous item the action stays empty, so the whole set is built again whenever
    // that flag changes.
    if (m_hasPreviousItem)
        actions.onPrevious = [this] { emit previousRequested(); };
    return actions;
}

ExercisePlayerElement::Host ExercisePlayerElement::host() const {
    return m_player.variant().host == ExercisePlayerHost::Workout ? Workout : Prescription;
}

// Once the player is set up, the request is dropped without a signal and the host keeps its value.
void ExercisePlayerElement::setHost(Host host) {
    if (m_player.isSetUp() || host == this->host())
        return;
    m_player.setVariant(ExercisePlayerVariant::of(
        host == Workout ? ExercisePlayerHost::Workout : ExercisePlayerHost::Prescription));
    emit hostChanged();
}

void ExercisePlayerElement::setMedia(const ExerciseMedia& media) {
    if (m_player.isSetUp() || media == this->media())
        return;
    m_player.setMedia(media);
    // The cue rows are a copy made from the media, so they are replaced in the same step, before
    // mediaChanged.
    m_cues.setRows(InstructionRows::rowsOf(media.cueTexts));
    emit mediaChanged();
}

void ExercisePlayerElement::setHasPreviousItem(bool has) {
    if (m_hasPreviousItem == has)
        return;
    // The flag is stored first because hostActions reads it. Unlike host and media, this also
    // takes effect after set-up.
    m_hasPreviousItem = has;
    m_player.setActions(hostActions());
    emit hasPreviousItemChanged();
}

} // namespace kelu
