/*
 * Fetches the user's health score and body flags through one shared helper. Each public method
 * picks an operation name, a path and a reader; the helper sends the request and the reader turns
 * the "result" element into the returned type.
 */
#include "kelu_components/features/health_score/data/HealthScoreRepository.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_components/services/ApiClient.h"
#include "kelu_components/services/http/HttpClient.h"

namespace kelu::health_score {

namespace {

// The user's `operation` at `path`, its "result" read by `read`. The client is held by value, so
// it outlives the repository while the call waits.
template<class T>
QCoro::Task<T> fetchForUser(std::shared_ptr<const HttpClient> client, QString userId,
                            QString operation, const char* path, T (*read)(const JsonElement&)) {
    // The query is built before the wait and moved into the call, as is the operation name. The
    // path is a plain pointer, so it must stay valid until it is converted here; both callers pass
    // static constants.
    QueryParameters query{{QStringLiteral("user_id"), userId}};
    co_return co_await client->getEnveloped(std::move(operation), QString::fromLatin1(path),
                                            std::move(query), read);
}

} // namespace

HealthScoreRepository::HealthScoreRepository(std::shared_ptr<const HttpClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<std::int64_t> HealthScoreRepository::getUserHealthScore(QString userId) {
    // The client pointer is copied, not moved, so the repository can serve further calls.
    return fetchForUser(m_client, std::move(userId), QStringLiteral("getUserHealthScore"),
                        kScorePath, &scoreFromResult);
}

QCoro::Task<std::vector<UserBodyFlag>> HealthScoreRepository::getUserBodyFlags(QString userId) {
    return fetchForUser(m_client, std::move(userId), QStringLiteral("getUserBodyFlags"),
                        kBodyFlagsPath, &bodyFlagsFromResult);
}

std::int64_t HealthScoreRepository::scoreFromResult(const JsonElement& result) {
    // The 0 is the fallback for a null score.
    return JsonElementReader(result).intOr("movement_health_score", 0);
}

std::vector<UserBodyFlag> HealthScoreRepository::bodyFlagsFromResult(const JsonElement& result) {
    return JsonElementReader::readList<UserBodyFlag>(result, "result");
}

const state::Provider<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider(
    "healthScoreRepositoryProvider",
    [](state::Ref& ref) -> std::shared_ptr<IHealthScoreRepository> {
        // Watching the client ties the repository to the current one; calls already running hold
        // their own pointer to the earlier client.
        return std::make_shared<HealthScoreRepository>(ref.watch(httpClientProvider.cell()));
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::health_score
