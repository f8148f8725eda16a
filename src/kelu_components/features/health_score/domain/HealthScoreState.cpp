/*
 * Cuts the flags for the collapsed list: 4 flags stay 4, while 5 become the first 3.
 */
#include "kelu_components/features/health_score/domain/HealthScoreState.h"

namespace kelu::health_score {

std::vector<UserBodyFlag> HealthScoreState::shortListOf(const std::vector<UserBodyFlag>& all) {
    if (static_cast<std::int64_t>(all.size()) <= kMaxFlagsListedInFull)
        return all;
    // More than four flags are certain here, so the end iterator stays inside the vector.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kCollapsedFlagCount)};
}

} // namespace kelu::health_score
