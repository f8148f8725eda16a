#pragma once

#include "WorkoutSessionComingUpView.h"
#include "WorkoutSessionCountdownModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// The count-down before an entry, then its exercise. Back on the first entry returns to the
// phase; on later entries to the previous exercise. No audio.
class WorkoutSessionComingUpModel : public kelu::workout::WorkoutSessionCountdownModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(WorkoutSessionComingUpView, KELU_WORKOUT_SESSION_COMING_UP_VIEW_FIELDS)

public:
    using WorkoutSessionCountdownModel::WorkoutSessionCountdownModel;

    void tapNext() override;
    void tapBack() override;

protected:
    bool take(const WorkoutSessionState& state) override;

private:
    bool m_firstEntry = true;
};

} // namespace kelu::workout
