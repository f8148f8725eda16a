/*
 * Feeds the list page from the shared prescriptions cell and opens a tapped exercise.
 */
#include "PrescriptionsViewModel.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/prescription/routes/PrescriptionRoutes.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"

namespace kelu::prescriptions {

void PrescriptionsViewModel::bind() {
    watch(prescriptionsProvider.cell(), [this](const std::vector<BodySegmentExercise>* data) {
        // Null data clears the rows, so no sections from an earlier value stay on the page.
        m_sections.setRows(data ? PrescriptionsSection::of(*data)
                                : std::vector<PrescriptionsSection>{});
    });
}

void PrescriptionsViewModel::open(qint64 prescribedExerciseId, int index) {
    // Pushed on top rather than replacing, so the list page stays underneath and keeps its data
    // watched.
    if (Navigator* to = navigator())
        to->push(PrescriptionRoutes::prescriptionPage(prescribedExerciseId, index));
}

} // namespace kelu::prescriptions
