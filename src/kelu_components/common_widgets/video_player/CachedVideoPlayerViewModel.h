#pragma once

#include "CachedVideoPlayerView.h"
#include "UrlCellModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// Holds the cached-file cell of one URL for a CachedVideoPlayer: loading, then the stored file
// (or nothing, when the video streams from the network this time), or failed.
class CachedVideoPlayerViewModel : public kelu::UrlCellModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(CachedVideoPlayerView, KELU_CACHED_VIDEO_PLAYER_VIEW_FIELDS)

public:
    using UrlCellModel::UrlCellModel;

protected:
    void bind() override;
};

} // namespace kelu
