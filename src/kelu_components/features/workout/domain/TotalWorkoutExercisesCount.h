#pragma once

#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/state/Provider.h"

#include <cstdint>

namespace kelu::workout {

// How many exercises the workout's blocks list; repetitions are not counted.
std::int64_t exerciseCountOf(const Workout& workout);

// exerciseCountOf the loaded workout; 0 until it is loaded.
extern const state::Provider<std::int64_t> totalWorkoutExercisesCountProvider;

} // namespace kelu::workout
