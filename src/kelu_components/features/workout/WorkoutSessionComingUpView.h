#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::workout {

// What the coming-up screen shows besides its count-down: "GET READY" before the first entry,
// "TAKE A REST" before the others.
#define KELU_WORKOUT_SESSION_COMING_UP_VIEW_FIELDS(F) F(QString, countdownLabel, "", Local)

class WorkoutSessionComingUpView {
public:
    KELU_RECORD(WorkoutSessionComingUpView, KELU_WORKOUT_SESSION_COMING_UP_VIEW_FIELDS)
};

} // namespace kelu::workout
