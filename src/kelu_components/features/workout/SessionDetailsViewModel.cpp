/*
 * Joins the loader's workout and the exercise count into one view, and lets the exercise rows
 * follow the workout. Either source may notify first, so both lead to the same refresh, which
 * reads the current value of each. Starting the session counts it and then opens the exercises
 * page.
 */
#include "SessionDetailsViewModel.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/TotalWorkoutExercisesCount.h"
#include "kelu_components/features/workout/domain/WorkoutVideoPrefetch.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"

namespace kelu::workout {

// Must happen before the members go, because the callbacks use the rows and the view.
SessionDetailsViewModel::~SessionDetailsViewModel() {
    unbind();
}

void SessionDetailsViewModel::bind() {
    state::Container& c = *container();
    m_count = c.listenAny(totalWorkoutExercisesCountProvider.cell(), [this] { refresh(); });
    m_prefetch = c.listenAny(workoutVideoPrefetchProvider.cell(), [] {});
    watch(buildrSessionLoadingControllerProvider.cell(), [this](const Workout* workout) {
        // Without a workout the rows are cleared too, so no exercises of an earlier one stay under
        // an empty view.
        m_rows.setRows(workout
                           ? SessionDetailsRow::of(workout->workoutTemplateBody().workoutBlocks())
                           : std::vector<SessionDetailsRow>{});
        return refresh();
    });
}

bool SessionDetailsViewModel::refresh() {
    const state::AsyncValue<Workout>& loaded =
        container()->read(buildrSessionLoadingControllerProvider.cell());
    const Workout* workout = loaded.hasData() ? &*loaded.valueOrNull() : nullptr;
    return show(SessionDetailsView::of(
        workout, container()->read(totalWorkoutExercisesCountProvider.cell())));
}

void SessionDetailsViewModel::getStarted() {
    // A press before the workout is shown is neither counted nor followed by a page.
    if (!container() || !view().ready())
        return;
    container()->notifier(usageDataManagerProvider.notifier()).incrementWorkoutsStarted();
    // The press is already counted by now, even when there is no navigator to open the page.
    if (Navigator* to = navigator())
        to->push(WorkoutRoutes::sessionExercisesPage());
}

} // namespace kelu::workout
