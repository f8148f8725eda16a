/*
 * Produces the workout to run, either from a chosen template id or from the builder's answers.
 * build gathers everything it depends on first: the template id, the answers, the user id and the
 * repository. It then waits, checks that it is still the current run, resets the builder and its
 * validity flag, and only then makes one of the two repository calls. The answers must be copied
 * into the query before the reset, which discards them.
 */
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"

#include "kelu_components/features/workout/data/WorkoutRepository.h"
#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/ValidWorkoutBuildr.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/SleepFor.h"
#include "kelu_components/services/ModuleContext.h"

#include <algorithm>

namespace kelu::workout {

// With "duration" = "45" selected, user "u1" and equipment 7, the result is duration, user_id,
// available_equipment[7]. The equipment entries are appended without a search for duplicate keys.
QueryParameters BuildrSessionLoadingController::queryOf(QueryParameters selected,
                                                        const QueryParameters& equipment,
                                                        const QString& userId) {
    const QString userKey = QStringLiteral("user_id");
    const bool hasUser =
        std::any_of(selected.begin(), selected.end(),
                    [&userKey](const auto& entry) { return entry.first == userKey; });
    if (!hasUser)
        selected.append({userKey, userId});
    for (const auto& entry : equipment)
        selected.append(entry);
    return selected;
}

QCoro::Task<Workout> BuildrSessionLoadingController::build() {
    state::Ref& r = ref();
    const std::optional<std::int64_t> templateId = r.watch(selectedWorkoutIdProvider.cell());
    // Read without creating the builder: on the pre-made path it is not there, and its maps
    // are empty then.
    QueryParameters selected;
    QueryParameters equipment;
    if (r.container().exists(buildrSessionInputControllerProvider.cell())) {
        // Read, not watched, so that resetting the builder further down does not start this build
        // again.
        const auto& builder = r.read(buildrSessionInputControllerProvider.notifier());
        selected = builder.selected();
        equipment = builder.selectedEquipment();
    }
    // Selects the user id alone, so a change to another module key does not cause a new run.
    const QString userId = r.watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.userId; }));
    const QueryParameters query = queryOf(std::move(selected), equipment, userId);
    const std::shared_ptr<IWorkoutRepository> repository =
        r.watch(workoutRepositoryProvider.cell());
    Clock& clock = r.read(moduleContextProvider.cell())->clock();
    state::Container& container = r.container();
    // Taken before the wait, so that afterwards it can tell whether this run has been replaced in
    // the meantime.
    const state::Guard guard = this->guard();

    co_await sleepFor(clock, kWaitMs);
    // A superseded run neither resets the builder nor asks the service.
    if (!guard)
        co_return Workout{};
    container.invalidate(buildrSessionInputControllerProvider.cell());
    container.invalidate(validWorkoutBuildrProvider.cell());
    // Tests whether an id is present, not its value, so a template id of 0 still counts as chosen.
    if (!templateId) {
        Workout workout = co_await repository->getWorkoutFromAttributes(query);
        co_return workout;
    }
    Workout workout = co_await repository->getWorkout(userId, *templateId);
    co_return workout;
}

const state::AsyncNotifierProvider<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider("buildrSessionLoadingControllerProvider",
                                           state::Lifetime::AutoDispose);

} // namespace kelu::workout
