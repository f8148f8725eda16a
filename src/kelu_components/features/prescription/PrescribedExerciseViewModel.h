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
    // A double in QML: qmllint 6.4 knows no 64-bit integer property, and a double holds an id
    // exactly up to 2^53.
    Q_PROPERTY(double prescribedExerciseId READ prescribedExerciseId WRITE setPrescribedExerciseId
                   NOTIFY prescribedExerciseIdChanged)
    KELU_VIEW_PROPERTIES(PrescribedExerciseView, KELU_PRESCRIBED_EXERCISE_VIEW_FIELDS)
public:
    using ViewModel::ViewModel;

    double prescribedExerciseId() const { return static_cast<double>(m_id); }
    void setPrescribedExerciseId(double id);

signals:
    void prescribedExerciseIdChanged();

protected:
    void bind() override;

private:
    qint64 m_id = 0;
};

} // namespace kelu::prescriptions
