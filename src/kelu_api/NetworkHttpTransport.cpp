/*
 * Sends one GET or POST through Qt's network manager, gathers the body as it arrives and turns the
 * finished reply into an HttpResponse. The signal handlers and the waiting coroutine share one
 * small record: the handlers fill it or mark it dropped, and the coroutine reads it once the reply
 * has finished. An answer with any HTTP status is returned as a response; HttpTransportError is
 * raised only when there is no status.
 */
#include "kelu_api/NetworkHttpTransport.h"

#include "kelu_api/HttpTransportError.h"
#include "kelu_api/ServiceLog.h"

#include <QCoro/QCoroNetworkReply>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace kelu {

namespace {

// How much of a body the reply holds before it is taken; the network is read no faster.
constexpr qint64 kReadChunkBytes = 1024 * 1024;

// The coroutine resumes from the reply's own finished signal, where deleting the sender at once is
// unsafe; deletion waits for the event loop.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// User info, query and fragment are left out, so they never appear in a failure text.
QString describe(const QByteArray& method, const QUrl& url) {
    return QString::fromLatin1(method) + u' ' +
           url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Takes everything by value: the transport may be gone when the reply arrives.
QCoro::Task<HttpResponse> send(QPointer<QNetworkAccessManager> network, QByteArray method, QUrl url,
                               HttpHeaders headers, QByteArray body) {
    // The pointer turns null when the manager is destroyed, which may happen before this call.
    if (!network)
        throw HttpTransportError(describe(method, url) + " failed: the network is shut down");

    QNetworkRequest request(url);
    // A redirect to another scheme, host or port is not followed, so the headers, the key among
    // them, stay with the origin they were meant for.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(kServiceCallAttribute, true);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        method == "POST" ? network->post(request, body) : network->get(request));
    // A body past the limit is not received to its end: the reply buffers little (so the
    // network is read only as fast as the body is taken), and the download stops as soon as
    // the announced or the received size passes the limit.
    struct Received {
        QByteArray body;
        bool dropped = false;
    };
    // Shared ownership, because the reply is deleted later than this coroutine's frame and its
    // handlers may still run in between.
    const auto received = std::make_shared<Received>();
    QNetworkReply* const watched = reply.get();
    watched->setReadBufferSize(kReadChunkBytes);
    const auto drop = [watched, received] {
        // The flag and the emptied body must be in place before abort(), which emits finished and
        // can resume the coroutine from inside the call.
        received->dropped = true;
        received->body = QByteArray();
        watched->abort();
    };
    QObject::connect(watched, &QNetworkReply::downloadProgress, watched,
                     [received, drop](qint64, qint64 total) {
                         // `total` is -1 while the size is unknown; the check then never fires and
                         // the count of received bytes decides.
                         if (!received->dropped && total > HttpResponse::kMaxBodyBytes)
                             drop();
                     });
    QObject::connect(watched, &QNetworkReply::readyRead, watched, [watched, received, drop] {
        if (received->dropped)
            return;
        // Each signal must drain the reply: with a bounded read buffer, a full one would stall the
        // download.
        received->body.append(watched->readAll());
        if (received->body.size() > HttpResponse::kMaxBodyBytes)
            drop();
    });
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    qCDebug(lcService).noquote() << method << url.path()
                                 << (status.toInt() > 0 ? QString::number(status.toInt())
                                                        : QStringLiteral("no answer"))
                                 << timer.elapsed() << "ms";
    // A reply aborted for size after its headers came still has a status and goes on below;
    // without one, the drop or Qt's error text is the reason.
    if (!status.isValid() || status.toInt() <= 0)
        throw HttpTransportError(
            describe(method, url) + " failed: " +
            (received->dropped ? QStringLiteral("the answer is too large") : reply->errorString()));

    HttpResponse response;
    response.status = status.toInt();
    response.reasonPhrase =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name, value});
    // A dropped body still leaves status and headers, so a caller can tell an oversized 200 from a
    // failed request.
    response.bodyDropped = received->dropped;
    if (!response.bodyDropped) {
        response.body = std::move(received->body);
        // Bytes may remain in the reply that no readyRead handler took, so the rest is appended
        // and the limit checked again. A body of exactly the limit is kept.
        response.body.append(reply->readAll());
        response.bodyDropped = response.body.size() > HttpResponse::kMaxBodyBytes;
        if (response.bodyDropped)
            response.body = QByteArray();
    }
    co_return response;
}

} // namespace

// Only the path is shown, without host or query; operations other than GET and POST read as
// "REQUEST /path".
QString serviceOperation(QNetworkAccessManager::Operation operation, const QUrl& url) {
    const QString method =
        operation == QNetworkAccessManager::PostOperation  ? QStringLiteral("POST")
        : operation == QNetworkAccessManager::GetOperation ? QStringLiteral("GET")
                                                           : QStringLiteral("REQUEST");
    return method + u' ' + url.path();
}

NetworkHttpTransport::NetworkHttpTransport(QNetworkAccessManager& network)
    : m_network(&network) {}

QCoro::Task<HttpResponse> NetworkHttpTransport::get(QUrl url, HttpHeaders headers) {
    return send(m_network, "GET", std::move(url), std::move(headers), {});
}

QCoro::Task<HttpResponse> NetworkHttpTransport::post(QUrl url, HttpHeaders headers,
                                                     QByteArray body) {
    return send(m_network, "POST", std::move(url), std::move(headers), std::move(body));
}

} // namespace kelu
