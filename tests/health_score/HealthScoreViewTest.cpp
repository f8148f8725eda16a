// What the health-score screen shows for the controller's states: a table over the records.
#include "kelu_components/features/health_score/HealthScoreViewModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kelu::health_score::BodyFlagRow;
using kelu::health_score::HealthScoreState;
using kelu::health_score::HealthScoreView;
using kelu::health_score::HealthScoreViewModel;
using kelu::health_score::UserBodyFlag;

namespace {

// Travels through the last wide-id case: its row must read 4294967297, and an id narrowed between
// the record and the row would read 1.
constexpr std::int64_t kWide = (std::int64_t(1) << 32) + 1; // 1 when cut to 32 bits

UserBodyFlag flag(std::int64_t id, const char* status, const char* label) {
    return UserBodyFlag({.bodySegmentId = id, .status = status, .label = label});
}

// A row as "id label colour".
std::string shown(const BodyFlagRow& row) {
    return std::to_string(row.bodySegmentId()) + " " + row.label().toStdString() + " " +
           row.statusColor().toStdString();
}

struct Case {
    const char* name;
    std::int64_t score;
    std::vector<UserBodyFlag> listed;
    // Given apart from listed because the switch goes by this count: three flags listed out of 5
    // expect canSeeAll, while four out of 4 do not.
    std::int64_t total;
    bool seeAll;
    HealthScoreView view;
    std::vector<std::string> rows;
};

} // namespace

TEST(HealthScoreView, ShowsEachStateAsItsRecordAndRows) {
    // The ring is the score over 100 and stops at 1: 60 gives 0.6, and 130 gives 1 while the score
    // itself stays 130. The status is matched by exact case, so "red" falls to #ff000000, opaque
    // black, where "RED" gives #fff05449.
    const std::vector<Case> cases = {
        {"four flags: no switch",
         60,
         {flag(1, "RED", "Neck"), flag(2, "GREEN", "Hips"), flag(3, "YELLOW", "Knees"),
          flag(4, "RED", "Ankles")},
         4,
         false,
         HealthScoreView({.score = 60, .ringProgress = 0.6, .totalBodyFlags = 4}),
         {"1 Neck #fff05449", "2 Hips #ff38bfa7", "3 Knees #fff1e643", "4 Ankles #fff05449"}},
        {"five flags, short list: the switch",
         0,
         {flag(1, "GREEN", "Neck"), flag(2, "GREEN", "Hips"), flag(3, "GREEN", "Knees")},
         5,
         false,
         HealthScoreView({.score = 0, .ringProgress = 0, .totalBodyFlags = 5, .canSeeAll = true}),
         {"1 Neck #ff38bfa7", "2 Hips #ff38bfa7", "3 Knees #ff38bfa7"}},
        {"all listed, a status in lower case, a wide id",
         100,
         {flag(kWide, "red", "Wrist")},
         5,
         true,
         HealthScoreView({.score = 100,
                          .ringProgress = 1,
                          .totalBodyFlags = 5,
                          .canSeeAll = true,
                          .seeAll = true}),
         {"4294967297 Wrist #ff000000"}},
        {"a score beyond the ring's end fills it",
         130,
         {},
         0,
         false,
         HealthScoreView({.score = 130, .ringProgress = 1}),
         {}},
    };
    for (const Case& c : cases) {
        const HealthScoreState state(
            {.score = c.score, .userBodyFlags = c.listed, .totalBodyFlags = c.total});
        // EXPECT rather than ASSERT, with the name streamed in: a case that fails is named and the
        // cases after it still run.
        EXPECT_EQ(HealthScoreViewModel::viewOf(&state, c.seeAll), c.view) << c.name;
        std::vector<std::string> rows;
        for (const BodyFlagRow& row : HealthScoreViewModel::rowsOf(&state))
            rows.push_back(shown(row));
        // Comparing whole vectors checks the number and order of the rows along with their text,
        // so a missing or extra row fails as well.
        EXPECT_EQ(rows, c.rows) << c.name;
    }
    // Loading or failed: nothing to show, collapsed.
    EXPECT_EQ(HealthScoreViewModel::viewOf(nullptr, true), HealthScoreView());
    EXPECT_TRUE(HealthScoreViewModel::rowsOf(nullptr).empty());
}
