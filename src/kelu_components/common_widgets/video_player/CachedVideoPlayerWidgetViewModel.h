#pragma once

#include "UrlCellModel.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

class VideoController;

// Holds the preview cell of one URL for a CachedVideoPlayerWidget. Every widget of the same URL
// shows the one controller of that cell; the last one to go releases it.
class CachedVideoPlayerWidgetViewModel : public kelu::UrlCellModel {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kelu_components/platform/VideoController.h")
    // The initialised, muted, looping controller once Ready; null otherwise.
    Q_PROPERTY(kelu::VideoController* controller READ controller NOTIFY changed)

public:
    using UrlCellModel::UrlCellModel;
    ~CachedVideoPlayerWidgetViewModel() override;

    VideoController* controller() const { return m_controller.get(); }

protected:
    void bind() override;

private:
    std::shared_ptr<VideoController> m_controller;
};

} // namespace kelu
