#pragma once

#include "kelu_components/platform/VideoPlayerOptions.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace kelu {

class VideoController;

// The demonstration video as the exercise player drives it.
class IExerciseVideo : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~IExerciseVideo() override = default;

    // Opens the media; `done` runs once, with true when it is ready to play. It does not run
    // after dispose().
    virtual void initialize(std::function<void(bool ok)> done) = 0;
    virtual void setLooping(bool looping) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seekTo(qint64 positionMs) = 0;
    virtual void dispose() = 0;

    virtual bool isInitialized() const = 0;
    // What a VideoView shows, or null when there is no picture.
    virtual VideoController* viewController() const { return nullptr; }

signals:
    void changed();
};

using ExerciseVideoFactory =
    std::function<std::unique_ptr<IExerciseVideo>(const QUrl& source, VideoPlayerOptions options)>;

} // namespace kelu
