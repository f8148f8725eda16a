#pragma once

#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <cstdint>
#include <optional>

namespace kelu::prescriptions {

// What comes before the shown prescription; both fields empty when nothing does.
struct PreviousPrescription {
    std::optional<std::int64_t> previousIndex{};
    std::optional<PrescribedExercise> previousPrescribedExercise{};

    bool operator==(const PreviousPrescription&) const = default;
};

} // namespace kelu::prescriptions
