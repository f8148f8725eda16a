#pragma once

#include "WorkoutSessionCountdownModel.h"
#include "WorkoutSessionPhaseView.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// The phase screen before a block: the welcome clip and the count-down, then the block's
// coming-up. Back on block 1 leaves the session; on a later block it returns to the previous
// exercise.
class WorkoutSessionShowPhaseModel : public kelu::workout::WorkoutSessionCountdownModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(WorkoutSessionPhaseView, KELU_WORKOUT_SESSION_PHASE_VIEW_FIELDS)

public:
    static inline const QString kWelcomeClip = QStringLiteral("assets/audio/audio-welcome.mp3");

    using WorkoutSessionCountdownModel::WorkoutSessionCountdownModel;

    void tapNext() override;
    void tapBack() override;

protected:
    bool take(const WorkoutSessionState& state) override;
    void opened() override;

private:
    bool m_firstBlock = true;
};

} // namespace kelu::workout
