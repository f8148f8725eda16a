#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutBlock.h"

#include <QString>

#include <vector>

namespace kelu::workout {

// One row of the overview's exercise list: an exercise, under its block's name when it is the
// block's first. A block without exercises is a row with its name alone, so its heading stays.
// The first row also carries the page's top part (texts, cards, description), which is why a
// workout without blocks still has one row, empty.
#define KELU_SESSION_DETAILS_ROW_FIELDS(F)                                                         \
    F(bool, opensBlock, "", Local)                                                                 \
    F(QString, heading, "", Local)                                                                 \
    F(bool, hasExercise, "", Local)                                                                \
    F(QString, exerciseName, "", Local)                                                            \
    F(QString, imageUrl, "", Local)                                                                \
    F(QString, videoUrl, "", Local)

class SessionDetailsRow {
public:
    KELU_RECORD(SessionDetailsRow, KELU_SESSION_DETAILS_ROW_FIELDS)

    // The blocks in order, each exercise once (repetitions are not shown here).
    static std::vector<SessionDetailsRow> of(const std::vector<WorkoutBlock>& blocks);
};

} // namespace kelu::workout
