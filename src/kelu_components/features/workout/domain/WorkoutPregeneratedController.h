#pragma once

#include "kelu_components/features/workout/domain/WorkoutPregeneratedState.h"
#include "kelu_components/state/AsyncNotifierProvider.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace kelu::workout {

// The pre-made sessions of the user: the recommended templates, then the full list, asked one
// after the other; with host categories the full list is grouped into them and not listed on
// its own. Runs again when the user or the host categories change.
class WorkoutPregeneratedController : public state::AsyncNotifier<WorkoutPregeneratedState> {
public:
    static constexpr const char* kRecommendedTag = "recommended";

    QCoro::Task<WorkoutPregeneratedState> build() override;

    // The host categories of a launch (an array of category objects; absent: none). Throws
    // InvalidRecordError when an entry is not a category.
    static std::vector<WorkoutCategory> hostCategoriesOf(const nlohmann::json* categories);
    // Every host category with the templates of `all` (in its order) that carry one of the
    // category's tags; categories that match nothing are left out.
    static std::vector<WorkoutCategory> matched(const std::vector<WorkoutCategory>& host,
                                                const std::vector<WorkoutTemplate>& all);
};

// Created when the sessions page first watches it, discarded when unwatched.
extern const state::AsyncNotifierProvider<WorkoutPregeneratedController>
    workoutPregeneratedControllerProvider;

} // namespace kelu::workout
