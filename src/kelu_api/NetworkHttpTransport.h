#pragma once

#include "kelu_api/HttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>

namespace kelu {

// Marks a request as a service call, so the module instance can tell the host of its failure.
inline constexpr QNetworkRequest::Attribute kServiceCallAttribute =
    static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

// A service call as the host is told of it: method and path, never a query value.
QString serviceOperation(QNetworkAccessManager::Operation operation, const QUrl& url);

// The transport over the module instance's QNetworkAccessManager. Redirects are followed only
// within the same origin (scheme, host and port), so headers such as the API key never reach
// another server. Each request is one debug line on kelu.service: method, path, status, time.
class NetworkHttpTransport : public HttpTransport {
public:
    explicit NetworkHttpTransport(QNetworkAccessManager& network);

    QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers) override;
    QCoro::Task<HttpResponse> post(QUrl url, HttpHeaders headers, QByteArray body) override;

private:
    QPointer<QNetworkAccessManager> m_network;
};

} // namespace kelu
