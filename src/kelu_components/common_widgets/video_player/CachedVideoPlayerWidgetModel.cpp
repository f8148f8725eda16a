/*
 * Mirrors the preview cell of the current URL into a status and a shared controller. The cell's
 * listener calls refresh(), which reads the cell again and emits changed() when either of them
 * differs. The model shares ownership, so the raw pointer from controller() stays valid at least
 * while the model holds that controller.
 */
#include "CachedVideoPlayerWidgetModel.h"

#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/VideoPlayerNotifier.h"

namespace kelu {

CachedVideoPlayerWidgetModel::CachedVideoPlayerWidgetModel(QObject* parent)
    : UrlCellModel(parent) {}

// The subscription goes first: the cell disposes the controller, then our reference lets go of
// the object.
CachedVideoPlayerWidgetModel::~CachedVideoPlayerWidgetModel() {
    unsubscribe();
}

QObject* CachedVideoPlayerWidgetModel::controller() const {
    return m_controller.get();
}

state::Subscription CachedVideoPlayerWidgetModel::listen(ModuleContext& context) {
    return context.container().listenAny(videoPlayerNotifierProvider(url()), [this] { refresh(); });
}

void CachedVideoPlayerWidgetModel::showMissingContext() {
    m_status = Status::Error;
    m_controller.reset();
    emit changed();
}

void CachedVideoPlayerWidgetModel::refresh() {
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context)
        return;
    const auto& value = context->container().read(videoPlayerNotifierProvider(url()));
    Status status = Status::Loading;
    // Stays null unless the cell has data and no error, so the assignment below lets go of an
    // earlier controller.
    std::shared_ptr<VideoController> controller;
    if (value.hasError()) {
        status = Status::Error;
    } else if (value.hasData()) {
        status = Status::Data;
        controller = value.valueOrNull().value();
    }
    // Compares the controller's identity, not its state: playback changes inside the same
    // controller emit nothing here.
    if (status == m_status && controller == m_controller)
        return;
    m_status = status;
    m_controller = std::move(controller);
    emit changed();
}

} // namespace kelu
