/*
 * Looks up the exercise that comes just before a given position in the flattened prescriptions
 * list. The free function does the bounds check and the lookup on plain data; the provider family
 * feeds it the watched list, so the answer follows changes to that list.
 */
#include "kelu_components/features/prescription/provider/PreviousPrescriptionProvider.h"

#include "kelu_components/features/prescriptions/provider/PrescriptionPositions.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"

namespace kelu::prescriptions {

PreviousPrescription previousPrescriptionOf(const std::vector<PrescribedExercise>& flat,
                                            std::optional<std::int64_t> index) {
    const auto count = static_cast<std::int64_t>(flat.size());
    // Both ends are refused. With 3 exercises, index 1 gives position 0 and index 2 gives position
    // 1, while 0, -1 and 3 give the empty result, even though position 2 exists.
    if (!index || *index <= 0 || *index >= count)
        return {};
    const std::int64_t previous = *index - 1;
    return PreviousPrescription(
        {.previousIndex = previous,
         .previousPrescribedExercise = flat[static_cast<std::size_t>(previous)]});
}

const state::ProviderFamily<PreviousPrescription, PrescriptionPosition>
    previousPrescriptionProvider(
        "previousPrescriptionProvider",
        [](state::Ref& ref, const PrescriptionPosition& position) -> PreviousPrescription {
            const auto& list = ref.watch(prescriptionsProvider.cell());
            if (!position.index() || !list.hasData())
                return {};
            return previousPrescriptionOf(PrescriptionPositions::flatten(*list.valueOrNull()),
                                          position.index());
        },
        state::Lifetime::AutoDispose);

} // namespace kelu::prescriptions
