#pragma once

#include "kelu_api/models/Record.h"

namespace kelu {

class VideoController;

// What a CachedVideoPlayerWidget shows: the initialised, muted, looping controller of its URL
// once Ready; null otherwise.
#define KELU_CACHED_VIDEO_PLAYER_WIDGET_VIEW_FIELDS(F)                                             \
    F(kelu::VideoController*, controller, "", Local)

class CachedVideoPlayerWidgetView {
public:
    KELU_RECORD(CachedVideoPlayerWidgetView, KELU_CACHED_VIDEO_PLAYER_WIDGET_VIEW_FIELDS)
};

} // namespace kelu
