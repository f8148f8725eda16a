#pragma once

#include "SessionExercisesView.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::workout {

// The session page's view of workoutSessionControllerProvider: which screen the published state
// asks for and that state's fields. Holding it keeps the controller alive, so leaving the page
// discards the session. Every published state is a fresh screen (`serial` tells the page), also
// when it is of the same case as the last one: each entry gets its own timers and player.
// `status` is Failed when the session could not be built (no workout, or nothing in it to run).
class SessionExercisesViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(SessionExercisesView, KELU_SESSION_EXERCISES_VIEW_FIELDS)
public:
    using ViewModel::ViewModel;

protected:
    void bind() override;
};

} // namespace kelu::workout
