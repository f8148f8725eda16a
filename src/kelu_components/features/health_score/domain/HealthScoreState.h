#pragma once

#include "kelu_components/features/health_score/data/UserBodyFlag.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelu::health_score {

// What the health-score screen shows: the score and the flags currently listed (the short list
// or all of them), with the number of flags the service returned.
class HealthScoreState {
public:
    // Up to this many flags are always listed in full; beyond it the list starts collapsed.
    static constexpr std::int64_t kMaxFlagsListedInFull = 4;
    // How many flags a collapsed list shows.
    static constexpr std::size_t kCollapsedFlagCount = 3;

    struct Fields {
        std::int64_t score = 0;
        std::vector<UserBodyFlag> userBodyFlags{};
        std::int64_t totalBodyFlags = 0;

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the state's value.
    struct Changes {
        std::optional<std::int64_t> score{};
        std::optional<std::vector<UserBodyFlag>> userBodyFlags{};
        std::optional<std::int64_t> totalBodyFlags{};
    };

    HealthScoreState() = default;
    explicit HealthScoreState(Fields fields)
        : m_fields(std::move(fields)) {}

    HealthScoreState copyWith(Changes changes) const;

    std::int64_t score() const { return m_fields.score; }
    const std::vector<UserBodyFlag>& userBodyFlags() const { return m_fields.userBodyFlags; }
    std::int64_t totalBodyFlags() const { return m_fields.totalBodyFlags; }

    // Whether the screen offers to see all flags / fewer flags.
    bool canToggleFullList() const { return m_fields.totalBodyFlags > kMaxFlagsListedInFull; }

    // What a collapsed list shows of `all`: everything up to the limit, else the first few.
    static std::vector<UserBodyFlag> shortListOf(const std::vector<UserBodyFlag>& all);

    bool operator==(const HealthScoreState&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::health_score
