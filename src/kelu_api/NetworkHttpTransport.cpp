/*
 * Sends one GET or POST through a QNetworkAccessManager as a coroutine and turns the finished
 * reply into an HttpResponse. Both public methods pass their arguments and a copy of the guarded
 * manager pointer to one free coroutine, which builds the request, waits, and copies out status,
 * headers and body. Any reply that carries an HTTP status counts as a response, 404 and 500
 * included; a failure without one is thrown as HttpTransportError.
 */
#include "kelu_api/NetworkHttpTransport.h"

#include "kelu_api/HttpTransportError.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace kelu {

namespace {

// The coroutine may resume from inside the reply's own finished signal, where Qt forbids deleting
// it directly; deleteLater() leaves that to the event loop.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QString describe(const QByteArray& method, const QUrl& url) {
    return QString::fromLatin1(method) + u' ' +
           url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Takes everything by value: the transport may be gone when the reply arrives.
QCoro::Task<HttpResponse> send(QPointer<QNetworkAccessManager> network, QByteArray method, QUrl url,
                               HttpHeaders headers, QByteArray body) {
    // The QPointer turns null once the manager is destroyed, so this comes before any use of it.
    if (!network)
        throw HttpTransportError(describe(method, url) + " failed: the network is shut down");

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        method == "POST" ? network->post(request, body) : network->get(request));
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tests the status rather than the reply's error code, because Qt also reports an error for
    // statuses such as 404.
    if (!status.isValid() || status.toInt() <= 0)
        throw HttpTransportError(describe(method, url) + " failed: " + reply->errorString());

    HttpResponse response;
    response.status = status.toInt();
    response.reasonPhrase =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name, value});
    response.body = reply->readAll();
    co_return response;
}

} // namespace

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
