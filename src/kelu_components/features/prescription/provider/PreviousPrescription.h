#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <cstdint>
#include <optional>

namespace kelu::prescriptions {

#define KELU_PREVIOUS_PRESCRIPTION_FIELDS(F)                                                       \
    F(std::optional<std::int64_t>, previousIndex, "", Local)                                       \
    F(std::optional<PrescribedExercise>, previousPrescribedExercise, "", Local)

// What comes before the shown prescription; both fields empty when nothing does.
class PreviousPrescription {
public:
    KELU_RECORD(PreviousPrescription, KELU_PREVIOUS_PRESCRIPTION_FIELDS)
};

} // namespace kelu::prescriptions

KELU_RECORD_HASH(kelu::prescriptions::PreviousPrescription)
