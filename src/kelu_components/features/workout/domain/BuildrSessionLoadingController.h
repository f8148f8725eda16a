#pragma once

#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/state/AsyncNotifierProvider.h"

namespace kelu::workout {

// The workout a session runs, generated for the user.
class BuildrSessionLoadingController : public state::AsyncNotifier<Workout> {
public:
    QCoro::Task<Workout> build() override;
};

extern const state::AsyncNotifierProvider<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider;

} // namespace kelu::workout
