/*
 * Wraps a VideoController so that the exercise player can drive it through IExerciseVideo and hand
 * it on to the view. Initialisation runs as a coroutine that reports its outcome through one
 * stored callback, while the other controls are forwarded directly. Disposal is final: a flag
 * turns later play, pause, seek and looping calls into no-ops, and a guard ended at the same
 * moment silences an initialisation that is still pending.
 */
#include "kelu_components/features/exercise_player/domain/ControllerExerciseVideo.h"

#include "kelu_components/platform/VideoController.h"

#include <QPointer>

namespace kelu {

ControllerExerciseVideo::ControllerExerciseVideo(const QUrl& source, VideoPlayerOptions options,
                                                 QObject* lifecycle, QObject* parent)
    : IExerciseVideo(parent)
    , m_controller(std::make_unique<VideoController>(source, options, lifecycle)) {
    connect(m_controller.get(), &VideoController::initializedChanged, this,
            &IExerciseVideo::changed);
}

ControllerExerciseVideo::~ControllerExerciseVideo() {
    dispose();
}

void ControllerExerciseVideo::initialize(std::function<void(bool ok)> done) {
    // Kept here, not handed to the coroutine by value: built by GCC 12, a callback passed that
    // way and holding a guard never ran (the exercise never started).
    m_onInitialized = std::move(done);
    runInitialize();
}

QCoro::Task<void> ControllerExerciseVideo::runInitialize() {
    // Taken before the await, since this object may be gone on resumption and only locals of the
    // coroutine can then be relied on.
    const state::Guard alive = m_life.guard();
    bool ok = true;
    try {
        auto task = m_controller->initialize();
        co_await task;
    } catch (...) {
        // A throw becomes ok == false, so failure reaches the caller through the same callback as
        // success.
        ok = false;
    }
    if (!alive) // disposed or destroyed meanwhile
        co_return;
    if (m_onInitialized)
        m_onInitialized(ok);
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
    m_disposed = true;
    m_life.supersede();
    m_controller->dispose();
}

bool ControllerExerciseVideo::isInitialized() const {
    return !m_disposed && m_controller->isInitialized();
}

VideoController* ControllerExerciseVideo::viewController() const {
    return m_controller.get();
}

ExerciseVideoFactory ControllerExerciseVideo::factory(QObject* lifecycle) {
    // The returned lambda may outlive the lifecycle object; the QPointer then gives null, and the
    // video is made without one.
    QPointer<QObject> guard(lifecycle);
    return [guard](const QUrl& source, VideoPlayerOptions options) {
        return std::make_unique<ControllerExerciseVideo>(source, options, guard.data());
    };
}

} // namespace kelu
