#pragma once

#include "kelu_api/QueryParameters.h"
#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/state/AsyncNotifierProvider.h"

namespace kelu::workout {

// The workout to show and run: the chosen pre-made template generated for the user, or, when
// none is chosen, a workout generated from the builder's answers. Waits two seconds on the
// module clock and resets the builder before it asks, so both happen even when the call fails.
// Runs again when the chosen template, the user or the repository changes.
class BuildrSessionLoadingController : public state::AsyncNotifier<Workout> {
public:
    static constexpr qint64 kWaitMs = 2000;

    QCoro::Task<Workout> build() override;

    // The generation query: the builder's choices, "user_id" unless already there, then the
    // equipment entries, in that order.
    static QueryParameters queryOf(QueryParameters selected, const QueryParameters& equipment,
                                   const QString& userId);
};

// Alive while the loading page or the overview watches it.
extern const state::AsyncNotifierProvider<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider;

} // namespace kelu::workout
