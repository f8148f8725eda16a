#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/Workout.h"

#include <QString>

#include <cstdint>

namespace kelu::workout {

// What the overview shows above its exercise rows, once the workout is there: the area in
// capitals, the name in title case, the four cards' labels and the description.
#define KELU_SESSION_DETAILS_VIEW_FIELDS(F)                                                        \
    F(bool, ready, "", Local)                                                                      \
    F(QString, areaOfBody, "", Local)                                                              \
    F(QString, name, "", Local)                                                                    \
    F(QString, durationText, "", Local)                                                            \
    F(QString, exercisesText, "", Local)                                                           \
    F(QString, modality, "", Local)                                                                \
    F(QString, equipmentText, "", Local)                                                           \
    F(QString, description, "", Local)

class SessionDetailsView {
public:
    KELU_RECORD(SessionDetailsView, KELU_SESSION_DETAILS_VIEW_FIELDS)

    // None: the workout is not there (loading or failed).
    static SessionDetailsView of(const Workout* workout, std::int64_t exerciseCount);
};

} // namespace kelu::workout
