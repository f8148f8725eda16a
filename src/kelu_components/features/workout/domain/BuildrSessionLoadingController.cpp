#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"

#include "kelu_components/features/workout/data/WorkoutRepository.h"
#include "kelu_components/persistence/ModuleKeysManager.h"

namespace kelu::workout {

QCoro::Task<Workout> BuildrSessionLoadingController::build() {
    const QString userId = ref().watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.userId; }));
    const std::shared_ptr<IWorkoutRepository> repository =
        ref().watch(workoutRepositoryProvider.cell());
    co_return co_await repository->getWorkout(userId, 3);
}

const state::AsyncNotifierProvider<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider("buildrSessionLoadingControllerProvider",
                                           state::Lifetime::AutoDispose);

} // namespace kelu::workout
