#pragma once

#include "kelu_components/persistence/UsageData.h"
#include "kelu_components/state/NotifierProvider.h"

namespace kelu {

// Holds the usage counters; a launch message resets them by invalidating the cell.
class UsageDataManager : public state::Notifier<UsageData> {
public:
    UsageData build() override { return UsageData{}; }

    void incrementAssessmentsStarted() { increment(&UsageData::assessmentsStarted); }
    void incrementAssessmentsSubmitted() { increment(&UsageData::assessmentsSubmitted); }
    void incrementExercisesViewed() { increment(&UsageData::exercisesViewed); }
    void incrementWorkoutsStarted() { increment(&UsageData::workoutsStarted); }
    void incrementWorkoutsCompleted() { increment(&UsageData::workoutsCompleted); }

private:
    // Publishes the counts with one of them one higher.
    void increment(int UsageData::*counter);
};

extern const state::NotifierProvider<UsageDataManager> usageDataManagerProvider;

} // namespace kelu
