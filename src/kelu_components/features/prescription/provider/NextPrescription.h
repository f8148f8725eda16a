#pragma once

#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <cstdint>
#include <optional>

namespace kelu::prescriptions {

// What comes after the shown prescription; both fields empty when nothing does.
struct NextPrescription {
    std::optional<std::int64_t> nextIndex{};
    std::optional<PrescribedExercise> nextPrescribedExercise{};

    bool operator==(const NextPrescription&) const = default;
};

} // namespace kelu::prescriptions
