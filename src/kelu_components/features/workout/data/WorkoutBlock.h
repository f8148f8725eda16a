#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutExercise.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

#define KELU_WORKOUT_BLOCK_FIELDS(F)                                                               \
    F(std::vector<WorkoutExercise>, workoutExercises, "exercises", Defaulted)                      \
    F(std::string, blockName, "block_name", Required)                                              \
    F(std::int64_t, numberOfRepetitions, "number_of_repetitions", Required)                        \
    F(std::string, blockDescription, "block_description", Defaulted)

// A phase of a workout: its exercise list, run `numberOfRepetitions` times in a row. On the wire
// the list is "exercises".
class WorkoutBlock {
public:
    KELU_JSON_RECORD(WorkoutBlock, KELU_WORKOUT_BLOCK_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::WorkoutBlock)
