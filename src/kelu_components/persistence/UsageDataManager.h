#pragma once

#include "kelu_components/persistence/UsageData.h"
#include "kelu_components/state/NotifierProvider.h"

namespace kelu {

// Holds the usage counters; a launch message resets them by invalidating the cell.
class UsageDataManager : public state::Notifier<UsageData> {
public:
    UsageData build() override { return UsageData{}; }

    void incrementAssessmentsStarted();
    void incrementAssessmentsSubmitted();
    void incrementExercisesViewed();
    void incrementWorkoutsStarted();
    void incrementWorkoutsCompleted();
};

extern const state::NotifierProvider<UsageDataManager> usageDataManagerProvider;

} // namespace kelu
