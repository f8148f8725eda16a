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
    // A double in QML: qmllint 6.4 knows no 64-bit integer property, and a double holds an id
    // exactly up to 2^53.
    Q_PROPERTY(double prescribedExerciseId READ prescribedExerciseIdValue WRITE
                   setPrescribedExerciseId NOTIFY prescribedExerciseIdChanged)
    KELU_VIEW_PROPERTIES(ExercisePreview, KELU_EXERCISE_PREVIEW_FIELDS)

public:
    using ViewModel::ViewModel;

    qint64 prescribedExerciseId() const { return m_id; }
    double prescribedExerciseIdValue() const { return static_cast<double>(m_id); }
    void setPrescribedExerciseId(double id);

signals:
    void prescribedExerciseIdChanged();

protected:
    void bind() override;

private:
    qint64 m_id = 1;
};

} // namespace kelu
