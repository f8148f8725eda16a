#include "PrescribedExerciseViewModel.h"

#include "kelu_components/features/prescription/provider/GetPrescribedExerciseProvider.h"

namespace kelu::prescriptions {

void PrescribedExerciseViewModel::setPrescribedExerciseId(double value) {
    const auto id = static_cast<qint64>(value);
    if (m_id == id)
        return;
    m_id = id;
    emit prescribedExerciseIdChanged();
    rebind();
}

void PrescribedExerciseViewModel::bind() {
    watch(getPrescribedExerciseProvider(m_id), [this](const PrescribedExercise* data) {
        show(data ? PrescribedExerciseView::of(*data) : PrescribedExerciseView());
    });
}

} // namespace kelu::prescriptions
