#pragma once

namespace kelu {

// The two screens that run an exercise.
enum class ExercisePlayerHost { Prescription, Workout };

} // namespace kelu
