/*
 * Builds a request URL from the base address, checks that the key may travel to it, adds the key
 * header and hands the request to a transport that copies of the facade share. Plain and result
 * calls alike go through send(); the result calls then pass the response to readResult(), which
 * raises a labelled failure or returns the "result" member together with the document that holds
 * it. Code running after a suspension works from local copies of the key and the transport,
 * because the facade may be gone by then.
 */
#include "kelu_api/KeluApi.h"

#include "kelu_api/ApiKeyPolicy.h"
#include "kelu_api/JsonDocument.h"
#include "kelu_api/NetworkHttpTransport.h"
#include "kelu_api/resources/AssessmentsResource.h"
#include "kelu_api/resources/PrescriptionsResource.h"
#include "kelu_api/resources/ReliefResource.h"

namespace kelu {

namespace {

QString methodName(bool post) {
    return post ? QStringLiteral("POST") : QStringLiteral("GET");
}

} // namespace

KeluApi::KeluApi(const QString& baseUrl, const QString& apiKey, QNetworkAccessManager& network)
    : KeluApi(baseUrl, apiKey, std::make_shared<NetworkHttpTransport>(network)) {}

KeluApi::KeluApi(const QString& baseUrl, const QString& apiKey,
                 std::shared_ptr<HttpTransport> transport)
    : m_baseUrl(baseUrl)
    , m_apiKey(apiKey)
    , m_transport(std::move(transport)) {}

// The resource slots stay empty, so the copy makes its own on first use; the transport is shared,
// not cloned.
KeluApi::KeluApi(const KeluApi& other)
    : m_baseUrl(other.m_baseUrl)
    , m_apiKey(other.m_apiKey)
    , m_transport(other.m_transport) {}

// The resource slots are not touched, so references that callers already hold stay valid.
KeluApi& KeluApi::operator=(const KeluApi& other) {
    m_baseUrl = other.m_baseUrl;
    m_apiKey = other.m_apiKey;
    m_transport = other.m_transport;
    return *this;
}

// Defined here, where the resource types are complete: the header only declares them, and
// unique_ptr needs the full type to delete one.
KeluApi::~KeluApi() = default;

// Once set, the slot is never replaced, so the reference stays good until the facade is destroyed.
AssessmentsResource& KeluApi::assessmentsResource() const {
    if (!m_assessmentsResource)
        m_assessmentsResource = std::make_unique<AssessmentsResource>(*this);
    return *m_assessmentsResource;
}

PrescriptionsResource& KeluApi::prescriptionsResource() const {
    if (!m_prescriptionsResource)
        m_prescriptionsResource = std::make_unique<PrescriptionsResource>(*this);
    return *m_prescriptionsResource;
}

ReliefResource& KeluApi::reliefResource() const {
    if (!m_reliefResource)
        m_reliefResource = std::make_unique<ReliefResource>(*this);
    return *m_reliefResource;
}

void KeluApi::setTransport(std::shared_ptr<HttpTransport> transport) {
    m_transport = std::move(transport);
}

QUrl KeluApi::requestUrl(const QString& path, const std::optional<QueryParameters>& query) const {
    QUrl url = m_baseUrl;
    // setPath() takes decoded text: a "?" in `path` is escaped rather than starting a query, so
    // parameters must come through `query`.
    url.setPath(path);
    if (query)
        url.setQuery(query->isEmpty() ? QString() : encodeQueryParameters(*query));
    return url;
}

QCoro::Task<HttpResponse> KeluApi::send(Method method, QString label, QString path,
                                        std::optional<QueryParameters> query,
                                        QByteArray body) const {
    // Everything from `this` is copied before the first suspension.
    const QUrl url = requestUrl(path, query);
    // Both checks run before the key is put in a header or reaches the transport. As this is a
    // coroutine, a refusal surfaces when the task is awaited.
    ApiKeyPolicy::ensureMayCarryKey(url, label);
    ApiKeyPolicy::ensureUsableKey(m_apiKey, label);
    HttpHeaders headers;
    headers.append(
        std::pair<QByteArray, QByteArray>("Authorization", "Apikey " + m_apiKey.toUtf8()));
    // Keeps the transport alive until the answer is in, even if setTransport() replaces it
    // meanwhile.
    const std::shared_ptr<HttpTransport> transport = m_transport;
    if (method == Method::Post) {
        headers.append(
            std::pair<QByteArray, QByteArray>("content-type", "application/json; charset=utf-8"));
        co_return co_await transport->post(url, std::move(headers), std::move(body));
    }
    co_return co_await transport->get(url, std::move(headers));
}

QCoro::Task<HttpResponse> KeluApi::get(QString path, std::optional<QueryParameters> query) const {
    // The label must be built before `path` is moved into the call.
    QString label = methodName(false) + u' ' + path;
    return send(Method::Get, std::move(label), std::move(path), std::move(query), {});
}

QCoro::Task<HttpResponse> KeluApi::post(QString path, QByteArray body) const {
    QString label = methodName(true) + u' ' + path;
    return send(Method::Post, std::move(label), std::move(path), std::nullopt, std::move(body));
}

QCoro::Task<ApiResult> KeluApi::getResult(QString label, QString path,
                                          std::optional<QueryParameters> query) const {
    // Copied before the wait, so that a failure text masks the key the request was sent with, even
    // after the facade is reassigned.
    const QString key = m_apiKey;
    const HttpResponse response = co_await send(Method::Get, label, path, std::move(query), {});
    co_return readResult(response, label, key);
}

QCoro::Task<std::optional<ApiResult>>
KeluApi::findResult(QString label, QString path, std::optional<QueryParameters> query) const {
    const QString key = m_apiKey;
    const HttpResponse response = co_await send(Method::Get, label, path, std::move(query), {});
    // Has to come before readResult(), which raises a failure for every status but 200.
    if (response.status == 404)
        co_return std::nullopt;
    co_return readResult(response, label, key);
}

QCoro::Task<ApiResult> KeluApi::postResult(QString label, QString path, QByteArray body) const {
    const QString key = m_apiKey;
    const HttpResponse response =
        co_await send(Method::Post, label, path, std::nullopt, std::move(body));
    co_return readResult(response, label, key);
}

QCoro::Task<> KeluApi::postExpectingOk(QString label, QString path, QByteArray body) const {
    const QString key = m_apiKey;
    const HttpResponse response =
        co_await send(Method::Post, label, path, std::nullopt, std::move(body));
    // Other success codes fail too: a 201 or 204 raises the status failure.
    if (response.status != 200)
        throw statusError(response, label, key);
}

ApiResult KeluApi::readResult(const HttpResponse& response, const QString& label,
                              const QString& apiKey) {
    // Status is judged before size, so a 500 with an oversized body is reported as status 500, not
    // as too large.
    if (response.status != 200)
        throw statusError(response, label, apiKey);
    if (response.bodyTooLarge())
        throw tooLargeError(label);
    // The body is decoded and masked only when a failure text shows it: most answers succeed.
    auto quoted = [response, apiKey] { return ApiKeyPolicy::redact(response.text(), apiKey); };
    std::optional<JsonDocument> document;
    if (response.textIsUtf8())
        document =
            JsonDocument::parse(std::string_view(response.body.data(), response.body.size()));
    if (!document) {
        // Another character set, or bytes that are not UTF-8: read the text as decoded, as a
        // failure would quote it (a byte that is not UTF-8 becomes U+FFFD).
        const QByteArray utf8 = response.text().toUtf8();
        // Also reached when a UTF-8 body failed to parse, so malformed JSON is tried twice before
        // it is refused.
        document = JsonDocument::parse(std::string_view(utf8.data(), utf8.size()));
    }
    // A valid text such as [1] is refused as well, since only an object can hold "result".
    if (!document || !document->root().isObject())
        throw ApiResult::invalidResponse(label, quoted());
    // {"result":null} passes, because the member is present; {"result":1,"result":2} yields 2.
    const std::optional<JsonElement> result = document->root().find("result");
    if (!result)
        throw ApiResult::invalidResponse(label, quoted());
    // The element only points into the document, so the two travel together. `quoted` owns copies
    // of the response and the key and can be called after this function returns.
    return ApiResult(*std::move(document), *result, label, std::move(quoted));
}

ApiClientError KeluApi::tooLargeError(const QString& label) {
    return ApiClientError(label + " returned an answer larger than " +
                          QString::number(HttpResponse::kMaxBodyBytes) + " bytes, not read");
}

ApiClientError KeluApi::statusError(const HttpResponse& response, const QString& label,
                                    const QString& apiKey) {
    return ApiClientError(label + " returned status " + QString::number(response.status) +
                          " with the following response: \"" +
                          ApiKeyPolicy::redact(response.text(), apiKey) + u'"');
}

} // namespace kelu
