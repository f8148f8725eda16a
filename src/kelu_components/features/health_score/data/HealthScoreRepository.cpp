/*
 * Fetches the health score and the body flags over HTTP. Each public method starts a free
 * coroutine, which sends the request and passes a converter built on one of the static readers, so
 * the parsing can also be used without a client. The provider at the end supplies the repository
 * with the current client.
 */
#include "kelu_components/features/health_score/data/HealthScoreRepository.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_components/services/ApiClient.h"
#include "kelu_components/services/http/HttpClient.h"

namespace kelu::health_score {

namespace {

// This is a free function because a member coroutine would keep only the this pointer in its
// frame, which would dangle if the repository were destroyed during the request. Here the frame
// holds its own share of the client.
QCoro::Task<std::int64_t> fetchScore(std::shared_ptr<const HttpClient> client, QString userId) {
    auto convert = [](const JsonElement& result) {
        return HealthScoreRepository::scoreFromResult(result);
    };
    const QString operation = QStringLiteral("getUserHealthScore");
    const QString path = QString::fromLatin1(HealthScoreRepository::kScorePath);
    QueryParameters query{{QStringLiteral("user_id"), userId}};
    co_return co_await client->getEnveloped(operation, path, std::move(query), convert);
}

QCoro::Task<std::vector<UserBodyFlag>> fetchBodyFlags(std::shared_ptr<const HttpClient> client,
                                                      QString userId) {
    auto convert = [](const JsonElement& result) {
        return HealthScoreRepository::bodyFlagsFromResult(result);
    };
    // Operation and path are named locals, so they stay in the coroutine's frame until the awaited
    // request has finished.
    const QString operation = QStringLiteral("getUserBodyFlags");
    const QString path = QString::fromLatin1(HealthScoreRepository::kBodyFlagsPath);
    QueryParameters query{{QStringLiteral("user_id"), userId}};
    co_return co_await client->getEnveloped(operation, path, std::move(query), convert);
}

} // namespace

HealthScoreRepository::HealthScoreRepository(std::shared_ptr<const HttpClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<std::int64_t> HealthScoreRepository::getUserHealthScore(QString userId) {
    return fetchScore(m_client, std::move(userId));
}

QCoro::Task<std::vector<UserBodyFlag>> HealthScoreRepository::getUserBodyFlags(QString userId) {
    return fetchBodyFlags(m_client, std::move(userId));
}

std::int64_t HealthScoreRepository::scoreFromResult(const JsonElement& result) {
    // A null score reads as 0, so callers can't tell it from a real zero.
    return JsonElementReader(result).intOr("movement_health_score", 0);
}

std::vector<UserBodyFlag> HealthScoreRepository::bodyFlagsFromResult(const JsonElement& result) {
    return JsonElementReader::readList<UserBodyFlag>(result, "result");
}

const state::Provider<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider(
    "healthScoreRepositoryProvider",
    [](state::Ref& ref) -> std::shared_ptr<IHealthScoreRepository> {
        // Watching the client means a replaced one leads to a new repository; a request already
        // under way keeps the client it started with.
        return std::make_shared<HealthScoreRepository>(ref.watch(httpClientProvider.cell()));
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::health_score
