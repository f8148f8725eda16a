#pragma once

#include "kelu_api/ApiEnvelope.h"
#include "kelu_api/Exception.h"
#include "kelu_api/HttpResponse.h"
#include "kelu_api/HttpTransport.h"
#include "kelu_api/JsonElement.h"
#include "kelu_api/QueryParameters.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <exception>
#include <memory>
#include <type_traits>

class QNetworkAccessManager;

namespace kelu {

// The general client of the workout and health-score calls: requests go to the base address
// followed directly by the request path, with the header "authorization: Apikey <key>"; only
// a status from 200 to 299 is an answer. The same HTTPS-only rule for the key as KeluApi.
//
// Coroutines copy what they need before their first suspension, so the client may be dropped
// while a request is in flight.
// What a converter of an enveloped answer gives.
template<class F>
using ConvertedResult =
    typename std::conditional_t<std::is_invocable_v<F, const JsonElement&>,
                                std::invoke_result<F, const JsonElement&>,
                                std::invoke_result<F, const nlohmann::json&>>::type;

class HttpClient {
public:
    HttpClient(const QString& baseUrl, const QString& apiKey, QNetworkAccessManager& network);
    HttpClient(const QString& baseUrl, const QString& apiKey,
               std::shared_ptr<HttpTransport> transport);

    const QUrl& baseUrl() const { return m_baseUrl; }

    // Base address path + `path` (one "/" between them); the query is exactly `query`.
    QUrl requestUrl(const QString& path, const QueryParameters& query = {}) const;

    // GET; a status outside 200..299 raises ApiClientError with the status failure text,
    // `GET <path> returned status <code> with the following response: "<body>"`.
    QCoro::Task<HttpResponse> get(QString path, QueryParameters query = {}) const;

    // GET an enveloped answer and convert its "result" with `convert`, which takes a
    // JsonElement (read in place) or a nlohmann::json. Every failure (transport, status, body
    // that is not an envelope, "success" false, conversion) leaves as Exception whose message
    // is the text form of the failure, for example "Exception: Error getWorkout".
    // Build `convert` in its own statement, not inside the co_await expression.
    template<class F>
    QCoro::Task<ConvertedResult<F>> getEnveloped(QString operation, QString path,
                                                 QueryParameters query, F convert) const {
        try {
            const HttpResponse response = co_await get(std::move(path), std::move(query));
            const ApiEnvelope envelope = ApiEnvelope::parse(response);
            const JsonElement result = envelope.resultOrThrow(operation);
            if constexpr (std::is_invocable_v<F, const JsonElement&>)
                co_return convert(result);
            else
                co_return convert(result.toJson());
        } catch (const std::exception& failure) {
            throw Exception(QString::fromUtf8(failure.what()));
        }
    }

private:
    QUrl m_baseUrl;
    QString m_apiKey;
    std::shared_ptr<HttpTransport> m_transport;
};

} // namespace kelu
