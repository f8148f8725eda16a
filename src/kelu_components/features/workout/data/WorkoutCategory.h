#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

#define KELU_WORKOUT_CATEGORY_FIELDS(F)                                                            \
    F(std::string, name, "name", Required)                                                         \
    F(std::vector<std::string>, tags, "tags", Defaulted)                                           \
    F(std::vector<WorkoutTemplate>, workoutTemplates, "workout_templates", Defaulted)

// A named group of pre-made workouts, defined by the host in its launch message.
class WorkoutCategory {
public:
    KELU_JSON_RECORD(WorkoutCategory, KELU_WORKOUT_CATEGORY_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::WorkoutCategory)
