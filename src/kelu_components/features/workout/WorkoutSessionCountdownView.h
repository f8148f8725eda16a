#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::workout {

// A session count-down as its screen shows it: the seconds left and their "0:05" text.
#define KELU_WORKOUT_SESSION_COUNTDOWN_VIEW_FIELDS(F)                                              \
    F(int, value, "", Local)                                                                       \
    F(QString, timerText, "", Local)

class WorkoutSessionCountdownView {
public:
    KELU_RECORD(WorkoutSessionCountdownView, KELU_WORKOUT_SESSION_COUNTDOWN_VIEW_FIELDS)

    static WorkoutSessionCountdownView of(int value);
};

} // namespace kelu::workout
