#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu::workout {

// What the complete screen shows: the workout's name in capitals and the summary tiles'
// subtitles ("20 min", "5", the area and the focus).
#define KELU_WORKOUT_SESSION_COMPLETE_VIEW_FIELDS(F)                                               \
    F(QString, title, "", Local)                                                                   \
    F(QString, timeText, "", Local)                                                                \
    F(QString, exercisesText, "", Local)                                                           \
    F(QString, areaOfBody, "", Local)                                                              \
    F(QString, modality, "", Local)

class WorkoutSessionCompleteView {
public:
    KELU_RECORD(WorkoutSessionCompleteView, KELU_WORKOUT_SESSION_COMPLETE_VIEW_FIELDS)
};

} // namespace kelu::workout
