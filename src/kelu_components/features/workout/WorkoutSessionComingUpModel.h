#pragma once

#include "WorkoutSessionCountdownModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// What the coming-up screen shows besides its count-down: "GET READY" before the first entry,
// "TAKE A REST" before the others.
#define KELU_WORKOUT_SESSION_COMING_UP_VIEW_FIELDS(F) F(QString, countdownLabel, "", Local)

class WorkoutSessionComingUpView {
public:
    KELU_RECORD(WorkoutSessionComingUpView, KELU_WORKOUT_SESSION_COMING_UP_VIEW_FIELDS)
};

// The count-down before an entry, then its exercise. Back on the first entry returns to the
// phase; on later entries to the previous exercise. No audio.
class WorkoutSessionComingUpModel : public kelu::workout::WorkoutSessionCountdownModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(WorkoutSessionComingUpView, KELU_WORKOUT_SESSION_COMING_UP_VIEW_FIELDS)

public:
    using WorkoutSessionCountdownModel::WorkoutSessionCountdownModel;

    // The next arrow (and the count-down's end).
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapBack();

protected:
    bool take(const WorkoutSessionState& state) override;
    void platformBack() override { tapBack(); }
    void countdownEnded() override { tapNext(); }

private:
    bool m_firstEntry = true;
};

} // namespace kelu::workout
