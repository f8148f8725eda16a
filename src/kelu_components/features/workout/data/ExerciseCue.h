#pragma once

#include "kelu_api/models/Record.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

#define KELU_WORKOUT_EXERCISE_CUE_FIELDS(F)                                                        \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::int64_t, exerciseId, "exercise_id", Required)                                           \
    F(std::string, label, "label", Required)                                                       \
    F(QDateTime, createdAt, "created_at", Required) /* UTC */                                      \
    F(QDateTime, updatedAt, "updated_at", Required) /* UTC */

// A coaching cue of a workout exercise (unlike the prescription cue it carries its dates).
// Date-times are written as UTC ISO 8601 with milliseconds ("2024-03-05T08:09:10.000Z").
class ExerciseCue {
public:
    KELU_JSON_RECORD(ExerciseCue, KELU_WORKOUT_EXERCISE_CUE_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::ExerciseCue)
