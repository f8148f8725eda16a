#pragma once

#include "kelu_components/features/prescription/provider/PrescriptionPosition.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionPositions.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"
#include "kelu_components/state/Provider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::prescriptions {

// The cell of a shown prescription's neighbour (the next or the previous one): `neighbourOf` over
// the current prescriptions list, flattened. None without an index or without the list as data;
// dropped when unwatched.
template<class Neighbour>
state::ProviderFamily<Neighbour, PrescriptionPosition> neighbourPrescriptionProvider(
    std::string name,
    Neighbour (*neighbourOf)(const std::vector<PrescribedExercise>&, std::optional<std::int64_t>)) {
    return {std::move(name),
            [neighbourOf](state::Ref& ref, const PrescriptionPosition& position) -> Neighbour {
                const auto& list = ref.watch(prescriptionsProvider.cell());
                if (!position.index() || !list.hasData())
                    return {};
                return neighbourOf(PrescriptionPositions::flatten(*list.valueOrNull()),
                                   position.index());
            },
            state::Lifetime::AutoDispose};
}

} // namespace kelu::prescriptions
