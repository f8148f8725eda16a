#pragma once

#include "WorkoutSessionCompleteView.h"
#include "WorkoutSessionScreenModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// The end of a session: the complete clip, the summary, and close, which leaves the session
// and the overview under it.
class WorkoutSessionCompleteModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(WorkoutSessionCompleteView, KELU_WORKOUT_SESSION_COMPLETE_VIEW_FIELDS)

public:
    static inline const QString kCompleteClip = QStringLiteral("assets/audio/audio-complete.mp3");

    using WorkoutSessionScreenModel::WorkoutSessionScreenModel;

    Q_INVOKABLE void tapClose();

protected:
    bool take(const WorkoutSessionState& state) override;
    void platformBack() override { tapClose(); }
    void opened() override;
};

} // namespace kelu::workout
