#pragma once

#include "kelu_api/HttpTransport.h"

#include <QPointer>

class QNetworkAccessManager;

namespace kelu {

// The transport over the module instance's QNetworkAccessManager. Redirects are followed only
// within the same origin (scheme, host and port), so headers such as the API key never reach
// another server.
class NetworkHttpTransport : public HttpTransport {
public:
    explicit NetworkHttpTransport(QNetworkAccessManager& network);

    QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers) override;
    QCoro::Task<HttpResponse> post(QUrl url, HttpHeaders headers, QByteArray body) override;

private:
    QPointer<QNetworkAccessManager> m_network;
};

} // namespace kelu
