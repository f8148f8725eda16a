#pragma once

#include "kelu_api/models/JsonStringToInt.h"
#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/ExerciseData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

#define KELU_WORKOUT_EXERCISE_FIELDS(F)                                                            \
    F(std::int64_t, reps, "reps", Required)                                                        \
    F(std::int64_t, rest, "rest", Required)                                                        \
    F(std::int64_t, sets, "sets", Required)                                                        \
    F(std::int64_t, duration, "duration", Required) /* seconds */                                  \
    F(bool, isAmrap, "is_amrap", Required)                                                         \
    F(bool, isTimed, "is_timed", Required)                                                         \
    F(std::int64_t, exerciseId, "exercise_id", RequiredVia<JsonStringToInt>)                       \
    F(std::string, exerciseType, "exercise_type", Required)                                        \
    F(ExerciseData, exerciseData, "exercise_data", Required)                                       \
    F(std::optional<std::string>, blockName, "block_name", Optional)

// One exercise as prescribed inside a block. "exercise_id" may arrive as a number or as decimal
// text and is written back as text. `blockName` stays unset unless the service sends one; the
// session copies it in from the enclosing block.
class WorkoutExercise {
public:
    KELU_JSON_RECORD(WorkoutExercise, KELU_WORKOUT_EXERCISE_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::WorkoutExercise)
