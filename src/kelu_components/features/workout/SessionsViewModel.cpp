/*
 * Follows the pregenerated workouts state and turns it into list rows plus a layout; a tap stores
 * the chosen template's id and pushes the loading page.
 */
#include "SessionsViewModel.h"

#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedController.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"

namespace kelu::workout {

void SessionsViewModel::bind() {
    watch(workoutPregeneratedControllerProvider.cell(), [this](
                                                            const WorkoutPregeneratedState* state) {
        // A null state clears the rows and shows the empty layout.
        m_rows.setRows(state ? SessionsRow::of(*state) : std::vector<SessionsRow>{});
        return show(SessionsView({.layout = state ? layoutOf(*state) : SessionsLayout::Empty}));
    });
}

SessionsLayout::Value SessionsViewModel::layoutOf(const WorkoutPregeneratedState& state) {
    // Tests the grid first, as SessionsRow::of does, so layout and rows agree.
    if (!state.workouts().empty())
        return SessionsLayout::Grid;
    if (state.recommendedWorkouts().empty() && state.categoriesWithWorkouts().empty())
        return SessionsLayout::Empty;
    return SessionsLayout::RecommendedAndCategories;
}

void SessionsViewModel::openTemplate(qint64 templateId) {
    if (!container())
        return;
    // Set before the push, so the choice is in place when the loading page opens.
    container()->notifier(selectedWorkoutIdProvider.notifier()).set(templateId);
    if (Navigator* to = navigator())
        to->push(WorkoutRoutes::sessionLoadingPage());
}

} // namespace kelu::workout
