/*
 * Defines the kept-alive provider through which the workout loader watches the chosen template id.
 */
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"

namespace kelu::workout {

const state::NotifierProvider<SelectedWorkoutId>
    selectedWorkoutIdProvider("selectedWorkoutIdProvider", state::Lifetime::KeepAlive);

} // namespace kelu::workout
