/*
 * Works out the following prescription in the flattened list and offers it as a cell keyed by
 * position. The lookup is a plain function, so it needs no container.
 */
#include "kelu_components/features/prescription/provider/NextPrescriptionProvider.h"

#include "kelu_components/features/prescription/provider/NeighbourPrescriptionProvider.h"

namespace kelu::prescriptions {

NextPrescription nextPrescriptionOf(const std::vector<PrescribedExercise>& flat,
                                    std::optional<std::int64_t> index) {
    const auto count = static_cast<std::int64_t>(flat.size());
    // An index outside the list (it was fetched again, shorter) has no neighbours.
    if (!index || *index < 0 || *index >= count)
        return {};
    // Wraps at the end: with 3 entries, index 1 gives 2 and index 2 gives 0. A single entry is its
    // own successor.
    const std::int64_t next = *index == count - 1 ? 0 : *index + 1;
    return NextPrescription(
        {.nextIndex = next, .nextPrescribedExercise = flat[static_cast<std::size_t>(next)]});
}

const state::ProviderFamily<NextPrescription, PrescriptionPosition> nextPrescriptionProvider =
    neighbourPrescriptionProvider("nextPrescriptionProvider", &nextPrescriptionOf);

} // namespace kelu::prescriptions
