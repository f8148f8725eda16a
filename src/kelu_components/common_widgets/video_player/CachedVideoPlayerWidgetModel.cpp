#include "CachedVideoPlayerWidgetModel.h"

#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/VideoPlayerNotifier.h"

namespace kelu {

CachedVideoPlayerWidgetModel::CachedVideoPlayerWidgetModel(QObject* parent)
    : QObject(parent) {}

// The subscription goes first (member order): the cell disposes the controller, then our
// reference lets go of the object.
CachedVideoPlayerWidgetModel::~CachedVideoPlayerWidgetModel() {
    m_subscription.reset();
}

QObject* CachedVideoPlayerWidgetModel::controller() const {
    return m_controller.get();
}

void CachedVideoPlayerWidgetModel::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    if (m_complete)
        subscribe();
}

void CachedVideoPlayerWidgetModel::componentComplete() {
    m_complete = true;
    subscribe();
}

void CachedVideoPlayerWidgetModel::subscribe() {
    state::Subscription previous = std::move(m_subscription);
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context) {
        m_status = Status::Error;
        m_controller.reset();
        emit changed();
        return;
    }
    m_subscription =
        context->container().listenAny(videoPlayerNotifierProvider(m_url), [this] { refresh(); });
    previous.reset();
    refresh();
}

void CachedVideoPlayerWidgetModel::refresh() {
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context)
        return;
    const auto& value = context->container().read(videoPlayerNotifierProvider(m_url));
    Status status = Status::Loading;
    std::shared_ptr<VideoController> controller;
    if (value.hasError()) {
        status = Status::Error;
    } else if (value.hasData()) {
        status = Status::Data;
        controller = value.valueOrNull().value();
    }
    if (status == m_status && controller == m_controller)
        return;
    m_status = status;
    m_controller = std::move(controller);
    emit changed();
}

} // namespace kelu
