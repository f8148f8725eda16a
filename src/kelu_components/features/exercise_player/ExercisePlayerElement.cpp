#include "ExercisePlayerElement.h"

#include "kelu_components/features/exercise_player/domain/ControllerExerciseVideo.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/services/CachedVideoPlayerService.h"
#include "kelu_components/services/ModuleContext.h"

#include <QPointer>

namespace kelu {

ExercisePlayerElement::ExercisePlayerElement(QObject* parent)
    : ExercisePlayer(parent) {}

ExercisePlayerElement::~ExercisePlayerElement() {
    // The audio player goes with this object, before the base would dispose it.
    tearDown();
}

void ExercisePlayerElement::componentComplete() {
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context)
        return;
    m_session = std::make_unique<AudioSession>();
    m_audio = std::make_unique<AudioPlaylistPlayer>();
    PlatformServices* platform = &context->platform();
    QPointer<MediaCache> cache(&context->mediaCache());
    const auto clipSource = [cache](const QString& url) {
        if (cache) {
            if (const auto entry = cache->lookup(QUrl(url)))
                return QUrl::fromLocalFile(entry->localPath).toString();
        }
        return url;
    };
    setServices(Services{context->clock(), context->container(), *m_audio, *m_session,
                         ControllerExerciseVideo::factory(platform), platform, clipSource});
    setActions(hostActions());
    setUp();
    // A stored video that does not decode would fail at every later showing too.
    if (media().cachedFile && videoController())
        CachedVideoPlayerService::discardWhenUndecodable(videoController(), context->mediaCache(),
                                                         QUrl(media().videoUrl));
}

ExercisePlayer::Actions ExercisePlayerElement::hostActions() {
    Actions actions;
    actions.onEnd = [this] { emit ended(); };
    if (m_hasPreviousItem)
        actions.onPrevious = [this] { emit previousRequested(); };
    return actions;
}

ExercisePlayerElement::Host ExercisePlayerElement::host() const {
    return variant().host == ExercisePlayerHost::Workout ? Workout : Prescription;
}

void ExercisePlayerElement::setHost(Host host) {
    if (isSetUp() || host == this->host())
        return;
    setVariant(ExercisePlayerVariant::of(host == Workout ? ExercisePlayerHost::Workout
                                                         : ExercisePlayerHost::Prescription));
    emit configurationChanged();
}

void ExercisePlayerElement::setMedia(const ExerciseMedia& media) {
    if (isSetUp() || media == this->media())
        return;
    ExercisePlayer::setMedia(media);
    emit configurationChanged();
}

void ExercisePlayerElement::setHasPreviousItem(bool has) {
    if (m_hasPreviousItem == has)
        return;
    m_hasPreviousItem = has;
    setActions(hostActions());
    emit configurationChanged();
}

} // namespace kelu
