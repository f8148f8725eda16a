/*
 * Works out the preceding prescription in the flattened list and offers it as a cell keyed by
 * position, with the lookup kept as a plain function.
 */
#include "kelu_components/features/prescription/provider/PreviousPrescriptionProvider.h"

#include "kelu_components/features/prescription/provider/NeighbourPrescriptionProvider.h"

namespace kelu::prescriptions {

PreviousPrescription previousPrescriptionOf(const std::vector<PrescribedExercise>& flat,
                                            std::optional<std::int64_t> index) {
    const auto count = static_cast<std::int64_t>(flat.size());
    // Index 0 is refused along with negative ones, as nothing precedes it: with 3 entries, 0 and 3
    // give none, while 2 gives 1.
    if (!index || *index <= 0 || *index >= count)
        return {};
    const std::int64_t previous = *index - 1;
    return PreviousPrescription(
        {.previousIndex = previous,
         .previousPrescribedExercise = flat[static_cast<std::size_t>(previous)]});
}

const state::ProviderFamily<PreviousPrescription, PrescriptionPosition>
    previousPrescriptionProvider =
        neighbourPrescriptionProvider("previousPrescriptionProvider", &previousPrescriptionOf);

} // namespace kelu::prescriptions
