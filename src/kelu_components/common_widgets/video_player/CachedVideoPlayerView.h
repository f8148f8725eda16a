#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu {

// What a CachedVideoPlayer plays: the local path of the cache entry, empty when there is none
// (the video streams from the network this time).
#define KELU_CACHED_VIDEO_PLAYER_VIEW_FIELDS(F) F(QString, file, "", Local)

class CachedVideoPlayerView {
public:
    KELU_RECORD(CachedVideoPlayerView, KELU_CACHED_VIDEO_PLAYER_VIEW_FIELDS)
};

} // namespace kelu
