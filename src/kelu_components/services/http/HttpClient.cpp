/*
 * Builds request addresses and sends GET requests with the key through a transport. The address
 * and key are checked before anything is sent, and the status is checked before a response is
 * handed back.
 */
#include "kelu_components/services/http/HttpClient.h"

#include "kelu_api/ApiKeyPolicy.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/NetworkHttpTransport.h"

namespace kelu {

HttpClient::HttpClient(const QString& baseUrl, const QString& apiKey,
                       QNetworkAccessManager& network)
    : HttpClient(baseUrl, apiKey, std::make_shared<NetworkHttpTransport>(network)) {}

HttpClient::HttpClient(const QString& baseUrl, const QString& apiKey,
                       std::shared_ptr<HttpTransport> transport)
    : m_baseUrl(baseUrl)
    , m_apiKey(apiKey)
    , m_transport(std::move(transport)) {}

QUrl HttpClient::requestUrl(const QString& path, const QueryParameters& query) const {
    QUrl url = m_baseUrl;
    QString joined = url.path();
    // Avoids a double slash: base path "/api/" with "/v1/x" gives "/api/v1/x".
    if (joined.endsWith(u'/') && path.startsWith(u'/'))
        joined.chop(1);
    url.setPath(joined + path);
    // Replaces any query the base address had; an empty `query` removes it.
    url.setQuery(query.isEmpty() ? QString() : encodeQueryParameters(query));
    url.setFragment(QString());
    return url;
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, QueryParameters query) const {
    const QString label = QStringLiteral("GET ") + path;
    const QUrl url = requestUrl(path, query);
    ApiKeyPolicy::ensureMayCarryKey(url, label);
    ApiKeyPolicy::ensureUsableKey(m_apiKey, label);
    // The coroutine may outlive this client, so the code after the co_await uses these local
    // copies and no member.
    const QString key = m_apiKey;
    const std::shared_ptr<HttpTransport> transport = m_transport;
    HttpHeaders headers;
    headers.append(std::pair<QByteArray, QByteArray>("authorization", "Apikey " + key.toUtf8()));
    HttpResponse response = co_await transport->get(url, std::move(headers));
    if (response.status < 200 || response.status > 299)
        throw KeluApi::statusError(response, label, key);
    co_return response;
}

} // namespace kelu
