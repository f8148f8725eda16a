/*
 * Describes one equipment record through a field list, which the record macros expand into its
 * members and JSON form.
 */
#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

// The .cpp expands this same list, so the two stay in step.
#define KELU_EQUIPMENT_FIELDS(F)                                                                   \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, label, "label", Required)

// One piece of equipment a user may own.
class Equipment {
public:
    KELU_JSON_RECORD(Equipment, KELU_EQUIPMENT_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::Equipment)
