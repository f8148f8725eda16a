#include "CachedVideoPlayerModel.h"

#include "kelu_components/services/CachedFileProvider.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

CachedVideoPlayerModel::CachedVideoPlayerModel(QObject* parent)
    : QObject(parent) {}

CachedVideoPlayerModel::~CachedVideoPlayerModel() = default;

void CachedVideoPlayerModel::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    if (m_complete)
        subscribe();
}

void CachedVideoPlayerModel::componentComplete() {
    m_complete = true;
    subscribe();
}

void CachedVideoPlayerModel::subscribe() {
    // The new cell first, so a cell shared with the old URL is not dropped in between.
    state::Subscription previous = std::move(m_subscription);
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context) {
        m_status = Status::Error;
        emit changed();
        return;
    }
    m_subscription =
        context->container().listenAny(cachedFileProvider(m_url), [this] { refresh(); });
    previous.reset();
    refresh();
}

void CachedVideoPlayerModel::refresh() {
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context)
        return;
    const auto& value = context->container().read(cachedFileProvider(m_url));
    Status status = Status::Loading;
    QString file;
    if (value.hasError()) {
        status = Status::Error;
    } else if (value.hasData()) {
        status = Status::Data;
        if (const auto& entry = value.valueOrNull().value())
            file = entry->localPath;
    }
    if (status == m_status && file == m_file)
        return;
    m_status = status;
    m_file = file;
    emit changed();
}

} // namespace kelu
