#include "kelu_components/persistence/UsageDataManager.h"

namespace kelu {

const state::NotifierProvider<UsageDataManager>
    usageDataManagerProvider("usageDataManagerProvider");

void UsageDataManager::incrementAssessmentsStarted() {
    UsageData next = state();
    ++next.assessmentsStarted;
    setState(next);
}

void UsageDataManager::incrementAssessmentsSubmitted() {
    UsageData next = state();
    ++next.assessmentsSubmitted;
    setState(next);
}

void UsageDataManager::incrementExercisesViewed() {
    UsageData next = state();
    ++next.exercisesViewed;
    setState(next);
}

void UsageDataManager::incrementWorkoutsStarted() {
    UsageData next = state();
    ++next.workoutsStarted;
    setState(next);
}

void UsageDataManager::incrementWorkoutsCompleted() {
    UsageData next = state();
    ++next.workoutsCompleted;
    setState(next);
}

} // namespace kelu
