/*
 * Follows the provider for the held exercise id and shows its data, or an empty view when there is
 * none.
 */
#include "PrescribedExerciseViewModel.h"

#include "kelu_components/features/prescription/provider/GetPrescribedExerciseProvider.h"

namespace kelu::prescriptions {

void PrescribedExerciseViewModel::bind() {
    watch(getPrescribedExerciseProvider(m_prescribedExerciseId),
          [this](const PrescribedExercise* data) {
              show(data ? PrescribedExerciseView::of(*data) : PrescribedExerciseView());
          });
}

} // namespace kelu::prescriptions
