/*
 * Builds the video service cell from the ModuleContext that owns the container.
 */
#include "kelu_components/services/VideoPlayerRepositoryProvider.h"

#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/services/CachedVideoPlayerService.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

const state::Provider<std::shared_ptr<VideoPlayerService>>
    videoPlayerRepositoryProvider("videoPlayerRepositoryProvider", [](state::Ref& ref) {
        ModuleContext* context = ref.read(moduleContextProvider.cell());
        VideoPlayerOptions options;
        options.mixWithOthers = true;
        options.allowBackgroundPlayback = false;
        // mediaCache() may create the cache here, and its MediaCacheError leaves through this
        // lambda. The context resets its container before the cache, so the cell goes first.
        return std::shared_ptr<VideoPlayerService>(std::make_shared<CachedVideoPlayerService>(
            context->mediaCache(), options, &context->platform()));
    });

} // namespace kelu
