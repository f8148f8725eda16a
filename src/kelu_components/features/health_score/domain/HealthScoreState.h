#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/health_score/data/UserBodyFlag.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelu::health_score {

#define KELU_HEALTH_SCORE_STATE_FIELDS(F)                                                          \
    F(std::int64_t, score, "", Local)                                                              \
    F(std::vector<UserBodyFlag>, userBodyFlags, "", Local)                                         \
    F(std::int64_t, totalBodyFlags, "", Local)

// What the health-score screen shows: the score and the flags currently listed (the short list
// or all of them), with the number of flags the service returned.
class HealthScoreState {
public:
    KELU_RECORD(HealthScoreState, KELU_HEALTH_SCORE_STATE_FIELDS)

    // Up to this many flags are always listed in full; beyond it the list starts collapsed.
    static constexpr std::int64_t kMaxFlagsListedInFull = 4;
    // How many flags a collapsed list shows.
    static constexpr std::size_t kCollapsedFlagCount = 3;

    // Whether the screen offers to see all flags / fewer flags.
    bool canToggleFullList() const { return m_fields.totalBodyFlags > kMaxFlagsListedInFull; }

    // What a collapsed list shows of `all`: everything up to the limit, else the first few.
    static std::vector<UserBodyFlag> shortListOf(const std::vector<UserBodyFlag>& all);
};

} // namespace kelu::health_score

KELU_RECORD_HASH(kelu::health_score::HealthScoreState)
