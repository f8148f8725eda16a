#pragma once

#include "kelu_api/models/Record.h"

namespace kelu::health_score {

// What the health-score screen shows besides its flags: the score and its share of the ring
// (0 to 1), how many flags the service returned, whether the list can switch between all flags
// and the short list, and whether it lists all now.
#define KELU_HEALTH_SCORE_VIEW_FIELDS(F)                                                           \
    F(int, score, "", Local)                                                                       \
    F(double, ringProgress, "", Local)                                                             \
    F(int, totalBodyFlags, "", Local)                                                              \
    F(bool, canSeeAll, "", Local)                                                                  \
    F(bool, seeAll, "", Local)

class HealthScoreView {
public:
    KELU_RECORD(HealthScoreView, KELU_HEALTH_SCORE_VIEW_FIELDS)
};

} // namespace kelu::health_score
