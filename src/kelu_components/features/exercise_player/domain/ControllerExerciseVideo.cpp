/*
 * Adapts a VideoController to the IExerciseVideo interface and adds a disposed state of its own.
 * Controller changes are forwarded as the interface's signal, and playback commands reach the
 * controller only until dispose. Initialization runs as a coroutine that reports its result
 * through a callback.
 */
#include "kelu_components/features/exercise_player/domain/ControllerExerciseVideo.h"

#include "kelu_components/platform/VideoController.h"

#include <QPointer>

namespace kelu {

ControllerExerciseVideo::ControllerExerciseVideo(const QUrl& source, VideoPlayerOptions options,
                                                 QObject* lifecycle, QObject* parent)
    : IExerciseVideo(parent)
    , m_controller(std::make_unique<VideoController>(source, options, lifecycle)) {
    connect(m_controller.get(), &VideoController::changed, this, &IExerciseVideo::changed);
}

ControllerExerciseVideo::~ControllerExerciseVideo() {
    dispose();
}

void ControllerExerciseVideo::initialize(std::function<void(bool ok)> done) {
    runInitialize(std::move(done));
}

QCoro::Task<void> ControllerExerciseVideo::runInitialize(std::function<void(bool ok)> done) {
    QPointer<ControllerExerciseVideo> self(this);
    bool ok = true;
    try {
        auto task = m_controller->initialize();
        co_await task;
    } catch (...) {
        // done runs outside the try, so an exception of its own is not taken for a failed start.
        ok = false;
    }
    // Initialization can outlast this object, so self is tested before m_disposed is read; a
    // destroyed or disposed video drops the result without calling done.
    if (!self || self->m_disposed)
        co_return;
    if (done)
        done(ok);
}

void ControllerExerciseVideo::setLooping(bool looping) {
    if (!m_disposed)
        m_controller->setLooping(looping);
}

void ControllerExerciseVideo::play() {
    if (!m_disposed)
        m_controller->play();
}

void ControllerExerciseVideo::pause() {
    if (!m_disposed)
        m_controller->pause();
}

void ControllerExerciseVideo::seekTo(qint64 positionMs) {
    if (!m_disposed)
        m_controller->seekTo(positionMs);
}

void ControllerExerciseVideo::dispose() {
    if (m_disposed)
        return;
    // Set before the controller is disposed, so a signal it sends meanwhile already finds
    // isInitialized false.
    m_disposed = true;
    m_controller->dispose();
}

bool ControllerExerciseVideo::isInitialized() const {
    return !m_disposed && m_controller->isInitialized();
}

VideoController* ControllerExerciseVideo::viewController() const {
    return m_controller.get();
}

ExerciseVideoFactory ControllerExerciseVideo::factory(QObject* lifecycle) {
    // The factory may be called after lifecycle is gone; the QPointer then yields null instead of
    // a dangling pointer.
    QPointer<QObject> guard(lifecycle);
    return [guard](const QUrl& source, VideoPlayerOptions options) {
        return std::make_unique<ControllerExerciseVideo>(source, options, guard.data());
    };
}

} // namespace kelu
