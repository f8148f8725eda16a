/*
 * Resolves an image URL to a local file through the media cache and publishes the outcome as a
 * status and a source. load() numbers each request and starts a coroutine; when that ends, the
 * number decides whether the answer still counts. Loading waits for componentComplete(), so a URL
 * set earlier is just stored.
 */
#include "CachedImageModel.h"

#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

#include <QPointer>

namespace kelu {

namespace {

struct Fetched {
    QString path; // empty: not available
};

// Takes its parameters by value, since they must outlive the suspension. The cache may be
// destroyed during the wait, so the guarded pointer is tested again before the lookup.
QCoro::Task<Fetched> fetchImage(QPointer<MediaCache> cache, QUrl url) {
    QString path;
    if (!cache)
        co_return Fetched{};
    try {
        path = co_await cache->fetch(url);
    } catch (...) {
        // Offline with an outdated copy: the copy is better than an error.
        if (cache) {
            if (auto entry = cache->lookup(url))
                path = entry->localPath;
        }
    }
    co_return Fetched{path};
}

// The model may be gone when the fetch ends; the answer is then dropped.
QCoro::Task<> deliver(QPointer<CachedImageModel> model, quint64 request,
                      std::function<void(CachedImageModel&, quint64, const QString&)> done,
                      QPointer<MediaCache> cache, QUrl url) {
    const Fetched fetched = co_await fetchImage(cache, std::move(url));
    if (model)
        done(*model, request, fetched.path);
}

} // namespace

CachedImageModel::CachedImageModel(QObject* parent)
    : QObject(parent) {}

void CachedImageModel::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    if (m_complete)
        load();
}

void CachedImageModel::componentComplete() {
    m_complete = true;
    load();
}

void CachedImageModel::settle(Status status, QUrl source) {
    if (status == m_status && source == m_source)
        return;
    m_status = status;
    m_source = std::move(source);
    emit statusChanged();
}

void CachedImageModel::load() {
    // Counted up even for an empty URL, so older answers expire: if A is request 4 and B is 5, A's
    // late answer finds 5 and is ignored.
    const quint64 request = ++m_request;
    if (m_url.isEmpty()) {
        settle(Status::Empty);
        return;
    }
    ModuleContext* context = ModuleContext::fromObject(this);
    MediaCache* cache = nullptr;
    try {
        cache = context ? &context->mediaCache() : nullptr;
    } catch (...) {
    }
    const QUrl url(m_url);
    if (!cache || !url.isValid()) {
        settle(Status::Error);
        return;
    }
    // Has to come before deliver(), whose coroutine starts running at once and may settle the
    // result within the call.
    settle(Status::Loading);
    deliver(
        this, request,
        [](CachedImageModel& model, quint64 request, const QString& path) {
            if (request != model.m_request)
                return; // the URL changed meanwhile
            if (path.isEmpty())
                model.settle(Status::Error);
            else
                model.settle(Status::Ready, QUrl::fromLocalFile(path));
        },
        cache, url);
}

} // namespace kelu
