#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include <cstdint>
#include <optional>

namespace kelu::prescriptions {

#define KELU_NEXT_PRESCRIPTION_FIELDS(F)                                                           \
    F(std::optional<std::int64_t>, nextIndex, "", Local)                                           \
    F(std::optional<PrescribedExercise>, nextPrescribedExercise, "", Local)

// What comes after the shown prescription; both fields empty when nothing does.
class NextPrescription {
public:
    KELU_RECORD(NextPrescription, KELU_NEXT_PRESCRIPTION_FIELDS)
};

} // namespace kelu::prescriptions

KELU_RECORD_HASH(kelu::prescriptions::NextPrescription)
