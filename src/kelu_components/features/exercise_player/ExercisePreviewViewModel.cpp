#include "ExercisePreviewViewModel.h"

#include "kelu_components/features/exercise_player/domain/ExercisePreviewProvider.h"

namespace kelu {

void ExercisePreviewViewModel::bind() {
    watch(exercisePreviewProvider(m_prescribedExerciseId), [this](const ExercisePreview* preview) {
        // What was shown stays while the page reloads or fails; it is not visible then.
        return preview && show(*preview);
    });
}

} // namespace kelu
