#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/exercise_player/domain/ExercisePreview.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// One prescribed exercise and its video's cache entry, for the player preview page.
class ExercisePreviewViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_ID_PROPERTY(prescribedExerciseId, setPrescribedExerciseId, 1)
    KELU_VIEW_PROPERTIES(ExercisePreview, KELU_EXERCISE_PREVIEW_FIELDS)

public:
    using ViewModel::ViewModel;

protected:
    void bind() override;
};

} // namespace kelu
