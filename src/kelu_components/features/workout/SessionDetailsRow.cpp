/*
 * Flattens the nested blocks of a workout into a single list of rows, repeating the heading on
 * every row of a block and flagging the row that opens it.
 */
#include "SessionDetailsRow.h"

namespace kelu::workout {

std::vector<SessionDetailsRow> SessionDetailsRow::of(const std::vector<WorkoutBlock>& blocks) {
    std::vector<SessionDetailsRow> rows;
    for (const WorkoutBlock& block : blocks) {
        const QString heading = QString::fromStdString(block.blockName());
        const auto& exercises = block.workoutExercises();
        if (exercises.empty())
            rows.emplace_back(Fields{.opensBlock = true, .heading = heading});
        // A block of two exercises followed by an empty block gives three rows: `opensBlock` is
        // true, false, true, and `hasExercise` is true, true, false.
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            const ExerciseData& data = exercises[i].exerciseData();
            rows.emplace_back(Fields{.opensBlock = i == 0,
                                     .heading = heading,
                                     .hasExercise = true,
                                     .exerciseName = QString::fromStdString(data.name()),
                                     .imageUrl = QString::fromStdString(data.exerciseImageUrl()),
                                     .videoUrl = QString::fromStdString(data.exerciseVideoUrl())});
        }
    }
    if (rows.empty())
        rows.emplace_back(Fields{});
    return rows;
}

} // namespace kelu::workout
