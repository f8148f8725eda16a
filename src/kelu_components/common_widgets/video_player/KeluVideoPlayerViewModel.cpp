/*
 * Gives one player its own controller and replaces it when the URL or the file changes. Both
 * setters name rebind as the step to take on a change, and bind disposes the old controller, sets
 * up the next and starts it without waiting for it to open. The destructor disposes the last one.
 */
#include "KeluVideoPlayerViewModel.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include "kelu_components/platform/PlatformServices.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/CachedVideoPlayerService.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

namespace {

// Not waited for: the view redraws from the controller's own change signal.
QCoro::Task<> initializeInBackground(std::shared_ptr<VideoController> controller) {
    // The coroutine owns its copy of the shared pointer, so the controller outlives the model if
    // that goes before initialize() ends.
    try {
        co_await controller->initialize();
    } catch (...) {
        // Stays on the loading placeholder.
    }
}

} // namespace

KeluVideoPlayerViewModel::~KeluVideoPlayerViewModel() {
    if (m_controller)
        m_controller->dispose();
}

void KeluVideoPlayerViewModel::setUrl(const QString& url) {
    changeProperty(this, m_url, url, &KeluVideoPlayerViewModel::sourceChanged,
                   &KeluVideoPlayerViewModel::rebind);
}

void KeluVideoPlayerViewModel::setFile(const QString& file) {
    changeProperty(this, m_file, file, &KeluVideoPlayerViewModel::sourceChanged,
                   &KeluVideoPlayerViewModel::rebind);
}

void KeluVideoPlayerViewModel::bind() {
    // Dropping the pointer would not be enough, since an unfinished initialisation still holds the
    // old controller.
    if (m_controller)
        m_controller->dispose();
    ModuleContext* context = this->context();
    VideoPlayerOptions options;
    options.mixWithOthers = true;
    options.allowBackgroundPlayback = false;
    const QUrl source = m_file.isEmpty() ? QUrl(m_url) : QUrl::fromLocalFile(m_file);
    m_controller = CachedVideoPlayerService::makeController(
        source, options, context ? &context->platform() : nullptr);
    // The stored copy is discarded by its network URL, so this applies only when a file is played.
    if (context && !m_file.isEmpty())
        CachedVideoPlayerService::discardWhenUndecodable(m_controller.get(), context->mediaCache(),
                                                         QUrl(m_url));
    m_controller->setLooping(true);
    initializeInBackground(m_controller);
    m_controller->play();
    emit controllerChanged();
}

} // namespace kelu
