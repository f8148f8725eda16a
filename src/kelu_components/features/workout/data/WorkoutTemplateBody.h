/*
 * Describes the content of a generated workout as a single field list, which the record macro in
 * the class and the definitions macro in the source file both expand, so declaration and
 * definition follow the same rows.
 */
#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutBlock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// Each row gives the type, the member name, the JSON key and how that key is treated. The
// equipment labels are Defaulted; the other six rows are Required.
#define KELU_WORKOUT_TEMPLATE_BODY_FIELDS(F)                                                       \
    F(std::string, workoutName, "workout_name", Required)                                          \
    F(std::vector<WorkoutBlock>, workoutBlocks, "workout_blocks", Required)                        \
    F(std::int64_t, workoutDuration, "workout_duration", Required) /* minutes */                   \
    F(std::string, workoutModality, "workout_modality", Required)                                  \
    F(std::string, workoutDescription, "workout_description", Required)                            \
    F(std::string, workoutAreaOfBody, "workout_area_of_body", Required)                            \
    F(std::vector<std::string>, requiredEquipmentLabels, "required_equipment_labels", Defaulted)

// The content of a generated workout.
class WorkoutTemplateBody {
public:
    KELU_JSON_RECORD(WorkoutTemplateBody, KELU_WORKOUT_TEMPLATE_BODY_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::WorkoutTemplateBody)
