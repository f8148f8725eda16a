#include "kelu_components/features/health_score/domain/HealthScoreState.h"

#include "kelu_api/models/RecordSupport.h"

namespace kelu::health_score {

HealthScoreState HealthScoreState::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.score, changes.score);
    records::replace(fields.userBodyFlags, changes.userBodyFlags);
    records::replace(fields.totalBodyFlags, changes.totalBodyFlags);
    return HealthScoreState(std::move(fields));
}

std::vector<UserBodyFlag> HealthScoreState::shortListOf(const std::vector<UserBodyFlag>& all) {
    if (static_cast<std::int64_t>(all.size()) <= kMaxFlagsListedInFull)
        return all;
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kCollapsedFlagCount)};
}

} // namespace kelu::health_score
