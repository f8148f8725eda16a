// What the overview's exercise list holds for a workout's blocks: one row per exercise, the
// block's name on its first, an empty block as its name alone, and one empty row for a workout
// without blocks (the page's top part stands on the first row). Read back through the list
// model's roles, as the page's delegates read them.
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/features/workout/SessionDetailsRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kelu::RecordListModel;
using kelu::workout::ExerciseData;
using kelu::workout::SessionDetailsRow;
using kelu::workout::WorkoutBlock;
using kelu::workout::WorkoutExercise;

namespace {

WorkoutExercise exercise(const std::string& name) {
    return WorkoutExercise({.reps = 10,
                            .sets = 1,
                            .exerciseType = "reps",
                            .exerciseData = ExerciseData({.name = name,
                                                          .exerciseVideoUrl = name + ".mp4",
                                                          .exerciseImageUrl = name + ".png"})});
}

WorkoutBlock block(const std::string& name, const std::vector<std::string>& exercises,
                   std::int64_t repetitions = 1) {
    std::vector<WorkoutExercise> list;
    for (const std::string& e : exercises)
        list.push_back(exercise(e));
    return WorkoutBlock(
        {.workoutExercises = list, .blockName = name, .numberOfRepetitions = repetitions});
}

// A row as "[heading] exercise image video": the heading in brackets only where the row opens
// its block, "-" where the row has no exercise.
std::string shown(const QAbstractItemModel& rows, int row) {
    const auto roles = rows.roleNames();
    const QModelIndex at = rows.index(row, 0);
    auto value = [&](const char* name) { return rows.data(at, roles.key(name)); };
    std::string out;
    if (value("opensBlock").toBool())
        out += "[" + value("heading").toString().toStdString() + "] ";
    if (!value("hasExercise").toBool())
        return out + "-";
    return out + value("exerciseName").toString().toStdString() + " " +
           value("imageUrl").toString().toStdString() + " " +
           value("videoUrl").toString().toStdString();
}

} // namespace

TEST(SessionDetailsRows, OneRowPerExerciseUnderItsBlocksName) {
    struct Case {
        const char* name;
        std::vector<WorkoutBlock> blocks;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"no blocks: one empty row for the top part", {}, {"-"}},
        {"blocks in order, the name on each block's first row",
         {block("Warm-up", {"Cat Cow", "Rolls"}), block("Flow", {"Bridge"})},
         {"[Warm-up] Cat Cow Cat Cow.png Cat Cow.mp4", "Rolls Rolls.png Rolls.mp4",
          "[Flow] Bridge Bridge.png Bridge.mp4"}},
        {"an empty block keeps its name",
         {block("Warm-up", {}), block("Main", {"Squat"}), block("Cool-down", {})},
         {"[Warm-up] -", "[Main] Squat Squat.png Squat.mp4", "[Cool-down] -"}},
        {"two blocks of one name are two headings",
         {block("Set", {"A"}), block("Set", {"B"})},
         {"[Set] A A.png A.mp4", "[Set] B B.png B.mp4"}},
        {"each exercise once, whatever the repetitions",
         {block("Main", {"Squat", "Lunge"}, 3)},
         {"[Main] Squat Squat.png Squat.mp4", "Lunge Lunge.png Lunge.mp4"}},
        {"the same exercise twice in a block is two rows",
         {block("Main", {"Squat", "Squat"})},
         {"[Main] Squat Squat.png Squat.mp4", "Squat Squat.png Squat.mp4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordListModel<SessionDetailsRow> model;
        model.setRows(SessionDetailsRow::of(c.blocks));
        std::vector<std::string> rows;
        for (int i = 0; i < model.rowCount(); ++i)
            rows.push_back(shown(model, i));
        EXPECT_EQ(rows, c.rows);
    }
}
