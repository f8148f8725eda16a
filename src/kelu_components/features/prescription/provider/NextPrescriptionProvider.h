#pragma once

#include "kelu_components/features/prescription/provider/NextPrescription.h"
#include "kelu_components/features/prescription/provider/PrescriptionPosition.h"
#include "kelu_components/state/Provider.h"

#include <optional>
#include <vector>

namespace kelu::prescriptions {

// The prescription after `index` in the flattened list; after the last comes the first. None
// without an index, without the list as data, or for an index outside the list.
NextPrescription nextPrescriptionOf(const std::vector<PrescribedExercise>& flat,
                                    std::optional<std::int64_t> index);

// nextPrescriptionOf over the current prescriptions list; dropped when unwatched.
extern const state::ProviderFamily<NextPrescription, PrescriptionPosition> nextPrescriptionProvider;

} // namespace kelu::prescriptions
