#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::workout {

// What the phase screen shows: "PHASE 2 / 3" and the block's name in title case.
#define KELU_WORKOUT_SESSION_PHASE_VIEW_FIELDS(F)                                                  \
    F(QString, phaseLabel, "", Local)                                                              \
    F(QString, blockTitle, "", Local)

class WorkoutSessionPhaseView {
public:
    KELU_RECORD(WorkoutSessionPhaseView, KELU_WORKOUT_SESSION_PHASE_VIEW_FIELDS)
};

} // namespace kelu::workout
