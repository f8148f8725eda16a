/*
 * Mirrors the cached-file cell of the current URL into a status and a local path. The listener
 * carries no value: it calls refresh(), which reads the cell again and emits changed() when the
 * status or the path differs.
 */
#include "CachedVideoPlayerModel.h"

#include "kelu_components/services/CachedFileProvider.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

CachedVideoPlayerModel::CachedVideoPlayerModel(QObject* parent)
    : UrlCellModel(parent) {}

CachedVideoPlayerModel::~CachedVideoPlayerModel() {
    unsubscribe();
}

state::Subscription CachedVideoPlayerModel::listen(ModuleContext& context) {
    return context.container().listenAny(cachedFileProvider(url()), [this] { refresh(); });
}

void CachedVideoPlayerModel::showMissingContext() {
    m_status = Status::Error;
    emit changed();
}

void CachedVideoPlayerModel::refresh() {
    ModuleContext* context = ModuleContext::fromObject(this);
    if (!context)
        return;
    const auto& value = context->container().read(cachedFileProvider(url()));
    Status status = Status::Loading;
    QString file;
    // The error is tested first, so a value with both an error and data shows as Error with an
    // empty path.
    if (value.hasError()) {
        status = Status::Error;
    } else if (value.hasData()) {
        status = Status::Data;
        // Data without an entry is still Data; the path just stays empty.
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
