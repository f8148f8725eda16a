#pragma once

#include "kelu_api/models/prescriptions/PrescribedExercise.h"
#include "kelu_components/state/FutureProvider.h"

#include <cstdint>

namespace kelu::prescriptions {

// One prescribed exercise by id; equal ids share one fetch. Dropped when unwatched, so every
// new prescription page fetches afresh.
extern const state::FutureProviderFamily<PrescribedExercise, std::int64_t>
    getPrescribedExerciseProvider;

} // namespace kelu::prescriptions
