#pragma once

#include "kelu_api/models/Record.h"

#include <cstdint>
#include <optional>

namespace kelu::prescriptions {

#define KELU_PRESCRIPTION_POSITION_FIELDS(F)                                                       \
    F(std::int64_t, prescribedExerciseId, "", Local)                                               \
    F(std::optional<std::int64_t>, index, "", Local)

// The key of the neighbour cells: the shown exercise and its place in the flattened list (none
// when the screen was not opened from the list).
class PrescriptionPosition {
public:
    KELU_RECORD(PrescriptionPosition, KELU_PRESCRIPTION_POSITION_FIELDS)
};

} // namespace kelu::prescriptions

KELU_RECORD_HASH(kelu::prescriptions::PrescriptionPosition)
