#pragma once

#include "kelu_components/features/health_score/data/UserBodyFlag.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <vector>

namespace kelu::health_score {

// The two service calls behind the health-score screen. Both fail with kelu::Exception.
class IHealthScoreRepository {
public:
    virtual ~IHealthScoreRepository() = default;

    // The user's movement-health score; a score the service does not know counts as 0.
    virtual QCoro::Task<std::int64_t> getUserHealthScore(QString userId) = 0;
    // The flagged body segments, in the service's order.
    virtual QCoro::Task<std::vector<UserBodyFlag>> getUserBodyFlags(QString userId) = 0;
};

} // namespace kelu::health_score
