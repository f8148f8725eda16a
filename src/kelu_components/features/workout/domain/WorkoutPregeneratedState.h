#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutCategory.h"
#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include <optional>
#include <vector>

namespace kelu::workout {

#define KELU_WORKOUT_PREGENERATED_STATE_FIELDS(F)                                                  \
    F(std::vector<WorkoutTemplate>, recommendedWorkouts, "", Local)                                \
    F(std::vector<WorkoutCategory>, categoriesWithWorkouts, "", Local)                             \
    F(std::vector<WorkoutTemplate>, workouts, "", Local)

// What the pre-made sessions page lists: the recommended templates, the host's categories that
// matched at least one template, and the full list (empty when the host defined categories).
class WorkoutPregeneratedState {
public:
    KELU_RECORD(WorkoutPregeneratedState, KELU_WORKOUT_PREGENERATED_STATE_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::WorkoutPregeneratedState)
