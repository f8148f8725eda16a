/*
 * Turns the previous neighbour and the optional open preview into one flat record for the screen.
 * It is a pure snapshot: the view model calls it again after each change instead of updating
 * fields.
 */
#include "PrescriptionContentView.h"

#include "kelu_components/features/prescription/domain/PrescriptionPreview.h"

namespace kelu::prescriptions {

PrescriptionContentView PrescriptionContentView::of(const PreviousPrescription& previous,
                                                    const PrescriptionPreview* preview) {
    // Both halves must be there because goToPrevious() dereferences both on the strength of this
    // flag.
    const bool hasPrevious =
        previous.previousIndex().has_value() && previous.previousPrescribedExercise().has_value();
    // Position 0 is a real place in the list, so a closed preview needs -1.
    if (!preview)
        return PrescriptionContentView({.hasPrevious = hasPrevious, .previewIndex = -1});
    return PrescriptionContentView(
        {.hasPrevious = hasPrevious,
         .previewOpen = true,
         .previewIndex = static_cast<int>(preview->index()),
         .previewName = QString::fromStdString(preview->prescribedExercise().name()),
         .previewVideoUrl = QString::fromStdString(preview->prescribedExercise().exerciseVideo()),
         .previewTimerText = preview->timerText()});
}

} // namespace kelu::prescriptions
