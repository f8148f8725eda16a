#pragma once

#include "kelu_components/features/exercise_player/domain/IExerciseVideo.h"
#include "kelu_components/state/GuardSource.h"

#include <QCoro/QCoroTask>

namespace kelu {

class VideoController;

// The exercise video over the module's VideoController.
class ControllerExerciseVideo final : public IExerciseVideo {
    Q_OBJECT

public:
    // `lifecycle`: an object with the signals paused() and resumed(), or null (see
    // VideoController).
    ControllerExerciseVideo(const QUrl& source, VideoPlayerOptions options,
                            QObject* lifecycle = nullptr, QObject* parent = nullptr);
    ~ControllerExerciseVideo() override;

    void initialize(std::function<void(bool ok)> done) override;
    void setLooping(bool looping) override;
    void play() override;
    void pause() override;
    void seekTo(qint64 positionMs) override;
    void dispose() override;

    bool isInitialized() const override;
    VideoController* viewController() const override;
    VideoController& controller() const { return *m_controller; }

    // A factory for ExercisePlayer that follows `lifecycle`.
    static ExerciseVideoFactory factory(QObject* lifecycle = nullptr);

private:
    QCoro::Task<void> runInitialize();

    std::unique_ptr<VideoController> m_controller;
    std::function<void(bool ok)> m_onInitialized;
    bool m_disposed = false;
    state::GuardSource m_life; // ends with dispose()
};

} // namespace kelu
