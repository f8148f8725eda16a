#pragma once

#include "kelu_components/features/health_score/data/IHealthScoreRepository.h"
#include "kelu_components/state/Provider.h"

#include "kelu_api/JsonElement.h"

#include <memory>

namespace kelu {
class HttpClient;
}

namespace kelu::health_score {

// The health-score calls over the general HTTP client: GET with "user_id", answered in the
// service envelope. Every failure leaves as kelu::Exception carrying the text form of what
// went wrong ("Exception: Error getUserHealthScore" when the service gave no message).
class HealthScoreRepository final : public IHealthScoreRepository {
public:
    static constexpr const char* kScorePath = "/api/v1/movement_health/score";
    static constexpr const char* kBodyFlagsPath = "/api/v1/body_segments/user_body_flags";

    explicit HealthScoreRepository(std::shared_ptr<const HttpClient> client);

    // The calls keep the client alive until they finish, so the repository may go first.
    QCoro::Task<std::int64_t> getUserHealthScore(QString userId) override;
    QCoro::Task<std::vector<UserBodyFlag>> getUserBodyFlags(QString userId) override;

    // The "result" readers: {"movement_health_score": whole number or null (0)} and a list of
    // flags. Both raise InvalidRecordError for any other shape.
    static std::int64_t scoreFromResult(const JsonElement& result);
    static std::vector<UserBodyFlag> bodyFlagsFromResult(const JsonElement& result);

private:
    std::shared_ptr<const HttpClient> m_client;
};

// The repository on the current general HTTP client; goes with the last screen that uses it.
extern const state::Provider<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider;

} // namespace kelu::health_score
