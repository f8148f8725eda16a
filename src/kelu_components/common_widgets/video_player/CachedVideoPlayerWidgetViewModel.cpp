#include "CachedVideoPlayerWidgetViewModel.h"

#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/VideoPlayerNotifier.h"

namespace kelu {

// The subscription goes first: the cell disposes the controller, then our reference lets go of
// the object.
CachedVideoPlayerWidgetViewModel::~CachedVideoPlayerWidgetViewModel() {
    unbind();
}

void CachedVideoPlayerWidgetViewModel::bind() {
    watch(videoPlayerNotifierProvider(url()),
          [this](const std::shared_ptr<VideoController>* controller) {
              std::shared_ptr<VideoController> held = controller ? *controller : nullptr;
              // Shown before the previous one is let go: a binding on it never sees a dead one.
              const bool changed = show(CachedVideoPlayerWidgetView({.controller = held.get()}));
              m_held = std::move(held);
              return changed;
          });
}

} // namespace kelu
