#pragma once

#include "kelu_components/state/Provider.h"

#include <memory>

namespace kelu {

class VideoPlayerService;

// The module's one video service: a CachedVideoPlayerService over the module's media cache,
// with mixing on and background playback off, following the module's app lifecycle.
// Keep-alive. Fails when the media cache cannot be used.
extern const state::Provider<std::shared_ptr<VideoPlayerService>> videoPlayerRepositoryProvider;

} // namespace kelu
