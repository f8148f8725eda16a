/*
 * Describes an entry of the pre-made workout list as a record whose members, JSON keys and
 * strictness all come from one field list.
 */
#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// The kind decides what a sparse entry does: without "tags" or "equipment_needed" it reads with
// empty lists, but "duration" or "modality" has to be there. Making a Defaulted member Required
// would turn away entries that are accepted now. The equipment is given as bare ids, not as
// Equipment records.
#define KELU_WORKOUT_TEMPLATE_FIELDS(F)                                                            \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, name, "name", Required)                                                         \
    F(std::int64_t, numExercises, "num_exercises", Required)                                       \
    F(std::string, linkToImage, "link_to_image", Defaulted)                                        \
    F(std::string, modality, "modality", Required)                                                 \
    F(std::int64_t, duration, "duration", Required) /* minutes */                                  \
    F(std::string, areaOfBody, "area_of_body", Defaulted)                                          \
    F(std::vector<std::int64_t>, equipmentNeeded, "equipment_needed",                              \
      Defaulted) /* equipment ids */                                                               \
    F(std::vector<std::string>, tags, "tags", Defaulted)                                           \
    F(std::string, description, "description", Defaulted)

// A pre-made workout as the service lists it. An empty `linkToImage` means no picture.
class WorkoutTemplate {
public:
    KELU_JSON_RECORD(WorkoutTemplate, KELU_WORKOUT_TEMPLATE_FIELDS)
};

} // namespace kelu::workout

// Needs the qualified name because it stands outside the namespace.
KELU_RECORD_HASH(kelu::workout::WorkoutTemplate)
