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
              return assign(m_controller, controller ? *controller : nullptr);
          });
}

} // namespace kelu
