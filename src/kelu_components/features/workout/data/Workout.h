/*
 * Describes a generated workout as a record: its ids, its dates and a nested body that is read as
 * a record of its own.
 */
#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutTemplateBody.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kelu::workout {

// Nothing here is Defaulted, so a reply without "partner_id", for example, is not filled in with 0
// as a lenient record would be.
#define KELU_WORKOUT_FIELDS(F)                                                                     \
    F(std::int64_t, id, "id", Required)                                                            \
    F(WorkoutTemplateBody, workoutTemplateBody, "workout_template_body", Required)                 \
    F(std::int64_t, partnerId, "partner_id", Required)                                             \
    F(QDateTime, createdAt, "created_at", Required) /* UTC */                                      \
    F(QDateTime, updatedAt, "updated_at", Required) /* UTC */

// A workout generated for one user. Date-times are written as UTC ISO 8601 with milliseconds
// ("2024-03-05T08:09:10.000Z").
class Workout {
public:
    KELU_JSON_RECORD(Workout, KELU_WORKOUT_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::Workout)
