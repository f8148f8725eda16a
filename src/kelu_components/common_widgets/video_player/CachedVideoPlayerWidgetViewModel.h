#pragma once

#include "CachedVideoPlayerWidgetView.h"
#include "UrlCellModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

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
    KELU_VIEW_PROPERTIES(CachedVideoPlayerWidgetView, KELU_CACHED_VIDEO_PLAYER_WIDGET_VIEW_FIELDS)

public:
    using UrlCellModel::UrlCellModel;
    ~CachedVideoPlayerWidgetViewModel() override;

protected:
    void bind() override;

private:
    // Keeps the shown controller alive while it is shown.
    std::shared_ptr<VideoController> m_held;
};

} // namespace kelu
