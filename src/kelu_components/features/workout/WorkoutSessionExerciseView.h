#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::workout {

// What the exercise screen shows of its entry: "Move 2 of 5" (or "Last move" when none
// follows), whether a double tap on previous goes back (not on the first entry), whether the
// leave dialog is open, and the side of the square video box for the screen's height.
#define KELU_WORKOUT_SESSION_EXERCISE_VIEW_FIELDS(F)                                               \
    F(QString, moveLabel, "", Local)                                                               \
    F(bool, hasPreviousItem, "", Local)                                                            \
    F(bool, leaveDialogOpen, "", Local)                                                            \
    F(int, videoBoxSize, "", Local)

class WorkoutSessionExerciseView {
public:
    KELU_RECORD(WorkoutSessionExerciseView, KELU_WORKOUT_SESSION_EXERCISE_VIEW_FIELDS)
};

} // namespace kelu::workout
