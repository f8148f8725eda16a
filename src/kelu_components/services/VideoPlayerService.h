#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace kelu {

class VideoController;

// Hands out video controllers for media URLs.
class VideoPlayerService {
public:
    virtual ~VideoPlayerService() = default;
    // A controller for `url`, created but not initialised. Throws kelu::Exception("Failed to
    // load video") on any failure. The controller is disposed when the last holder lets go.
    virtual QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString url) = 0;
};

} // namespace kelu
