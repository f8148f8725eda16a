/*
 * Declares a coaching line as a small record, tied to its exercise by id.
 */
#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::prescriptions {

// The macro's name does not follow the class name; the class and its definitions both expand it,
// so rename it in both places.
#define KELU_PRESCRIBED_EXERCISE_CUE_FIELDS(F)                                                     \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::int64_t, exerciseId, "exercise_id", Required)                                           \
    F(std::string, label, "label", Required)

// A coaching line shown with a prescribed exercise.
class ExerciseCue {
public:
    KELU_JSON_RECORD(ExerciseCue, KELU_PRESCRIBED_EXERCISE_CUE_FIELDS)
};

} // namespace kelu::prescriptions

KELU_RECORD_HASH(kelu::prescriptions::ExerciseCue)
