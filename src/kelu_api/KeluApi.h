#pragma once

#include "kelu_api/ApiResult.h"
#include "kelu_api/HttpResponse.h"
#include "kelu_api/HttpTransport.h"
#include "kelu_api/QueryParameters.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace kelu {

class AssessmentsResource;
class PrescriptionsResource;
class ReliefResource;

// The service facade used by the assessment, prescription and relief resources. Requests go to
// the base address with its path replaced (only scheme, host and port of the base address
// matter) and carry "Authorization: Apikey <key>". The key goes only over HTTPS, or plain HTTP
// to a loopback host; anything else is refused before sending.
//
// Every coroutine copies what it needs before its first suspension, so the KeluApi may be
// destroyed while a request is in flight.
class KeluApi {
public:
    KeluApi(const QString& baseUrl, const QString& apiKey, QNetworkAccessManager& network);
    KeluApi(const QString& baseUrl, const QString& apiKey,
            std::shared_ptr<HttpTransport> transport);
    // A copy has resources of its own, bound to the copy. Assignment keeps this object's
    // resources: they read the facade they belong to at each call.
    KeluApi(const KeluApi& other);
    KeluApi& operator=(const KeluApi& other);
    ~KeluApi();

    // The typed endpoints, created on first use and bound to this facade.
    AssessmentsResource& assessmentsResource() const;
    PrescriptionsResource& prescriptionsResource() const;
    ReliefResource& reliefResource() const;

    const QUrl& baseUrl() const { return m_baseUrl; }
    const QString& apiKey() const { return m_apiKey; }

    // Replaces the transport of both GET and POST.
    void setTransport(std::shared_ptr<HttpTransport> transport);

    // The base address with its path replaced by `path` and, when `query` is given, its query
    // replaced by it (an empty list drops the query); otherwise the base address's query stays.
    QUrl requestUrl(const QString& path, const std::optional<QueryParameters>& query = {}) const;

    // Plain requests: any HTTP status is a response.
    QCoro::Task<HttpResponse> get(QString path,
                                  std::optional<QueryParameters> query = std::nullopt) const;
    // `body` is JSON text; sent with "content-type: application/json; charset=utf-8".
    QCoro::Task<HttpResponse> post(QString path, QByteArray body) const;

    // Resource calls. `label` ("GET /assessments") starts every failure text.
    // Status 200: the "result" member of the JSON body; anything else raises ApiClientError.
    QCoro::Task<ApiResult> getResult(QString label, QString path,
                                     std::optional<QueryParameters> query = std::nullopt) const;
    // For endpoints fetching one item by identifier: status 404 gives no result.
    QCoro::Task<std::optional<ApiResult>>
    findResult(QString label, QString path,
               std::optional<QueryParameters> query = std::nullopt) const;
    QCoro::Task<ApiResult> postResult(QString label, QString path, QByteArray body) const;
    // Status 200 is success; the body is not read.
    QCoro::Task<> postExpectingOk(QString label, QString path, QByteArray body) const;

    // The failure text rules, for callers that read a response themselves.
    // Status 200: the "result" member (invalid response when the body is not a JSON object
    // with one, tooLargeError when it is beyond HttpResponse::kMaxBodyBytes); any other
    // status: the status failure.
    static ApiResult readResult(const HttpResponse& response, const QString& label,
                                const QString& apiKey);
    // `<label> returned status <code> with the following response: "<body>"`.
    static ApiClientError statusError(const HttpResponse& response, const QString& label,
                                      const QString& apiKey);
    // `<label> returned an answer larger than <limit> bytes, not read`.
    static ApiClientError tooLargeError(const QString& label);

private:
    enum class Method { Get, Post };
    QCoro::Task<HttpResponse> send(Method method, QString label, QString path,
                                   std::optional<QueryParameters> query, QByteArray body) const;

    QUrl m_baseUrl;
    QString m_apiKey;
    std::shared_ptr<HttpTransport> m_transport;
    mutable std::unique_ptr<AssessmentsResource> m_assessmentsResource;
    mutable std::unique_ptr<PrescriptionsResource> m_prescriptionsResource;
    mutable std::unique_ptr<ReliefResource> m_reliefResource;
};

} // namespace kelu
