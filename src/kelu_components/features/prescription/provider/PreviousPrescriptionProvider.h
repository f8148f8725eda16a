#pragma once

#include "kelu_components/features/prescription/provider/PrescriptionPosition.h"
#include "kelu_components/features/prescription/provider/PreviousPrescription.h"
#include "kelu_components/state/Provider.h"

#include <optional>
#include <vector>

namespace kelu::prescriptions {

// The prescription before `index` in the flattened list; none before the first (no wrap), none
// without an index, without the list as data, or for an index outside the list.
PreviousPrescription previousPrescriptionOf(const std::vector<PrescribedExercise>& flat,
                                            std::optional<std::int64_t> index);

// previousPrescriptionOf over the current prescriptions list; dropped when unwatched.
extern const state::ProviderFamily<PreviousPrescription, PrescriptionPosition>
    previousPrescriptionProvider;

} // namespace kelu::prescriptions
