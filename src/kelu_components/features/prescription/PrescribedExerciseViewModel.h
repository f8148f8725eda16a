#pragma once

#include "PrescribedExerciseView.h"
#include "kelu_api/models/prescriptions/PrescribedExercise.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kelu::prescriptions {

// One prescribed exercise fetched by id through getPrescribedExerciseProvider; holding it keeps
// the fetch alive, and a new page fetches afresh.
class PrescribedExerciseViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_ID_PROPERTY(prescribedExerciseId, setPrescribedExerciseId, 0)
    KELU_VIEW_PROPERTIES(PrescribedExerciseView, KELU_PRESCRIBED_EXERCISE_VIEW_FIELDS)
public:
    using ViewModel::ViewModel;

protected:
    void bind() override;
};

} // namespace kelu::prescriptions
