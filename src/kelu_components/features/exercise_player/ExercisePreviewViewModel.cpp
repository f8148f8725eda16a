#include "ExercisePreviewViewModel.h"

#include "kelu_components/features/exercise_player/domain/ExercisePreviewProvider.h"

namespace kelu {

void ExercisePreviewViewModel::setPrescribedExerciseId(int id) {
    if (id == m_id)
        return;
    m_id = id;
    rebind();
}

void ExercisePreviewViewModel::bind() {
    watch(exercisePreviewProvider(m_id), [this](const ExercisePreview* preview) {
        // What was shown stays while the page reloads or fails; it is not visible then.
        if (preview)
            m_preview = *preview;
    });
}

} // namespace kelu
