/*
 * Loads the pre-made workouts and, when the host supplies categories, sorts them into those by
 * tag. build parses the host's JSON with hostCategoriesOf, fetches the recommended templates and
 * then the full list, and passes the latter through matched only if there are host categories. The
 * result carries the templates either grouped or as a flat list, not both.
 */
#include "kelu_components/features/workout/domain/WorkoutPregeneratedController.h"

#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_components/features/workout/data/WorkoutRepository.h"
#include "kelu_components/persistence/ModuleKeysManager.h"

#include <algorithm>

namespace kelu::workout {

std::vector<WorkoutCategory>
WorkoutPregeneratedController::hostCategoriesOf(const nlohmann::json* categories) {
    std::vector<WorkoutCategory> host;
    // A missing pointer and a JSON null both mean that the host gave no categories; another value
    // that is not an array throws.
    if (!categories || categories->is_null())
        return host;
    if (!categories->is_array())
        throw InvalidRecordError::expected("workout_categories", "array", categories);
    for (std::size_t i = 0; i < categories->size(); ++i) {
        try {
            host.push_back(WorkoutCategory::fromJson((*categories)[i]));
        } catch (const InvalidRecordError& e) {
            // Adds the position to the error, so a bad third entry is reported under
            // "workout_categories[2]". One bad entry rejects the whole list.
            throw e.within("workout_categories[" + std::to_string(i) + "]");
        }
    }
    return host;
}

// One shared tag is enough, and tags must be equal character for character. A template tagged
// "legs" and "home" is copied into both a "legs" and a "home" category, so it can appear more than
// once.
std::vector<WorkoutCategory>
WorkoutPregeneratedController::matched(const std::vector<WorkoutCategory>& host,
                                       const std::vector<WorkoutTemplate>& all) {
    std::vector<WorkoutCategory> categories;
    for (const WorkoutCategory& category : host) {
        std::vector<WorkoutTemplate> templates;
        for (const WorkoutTemplate& each : all) {
            const bool tagged = std::any_of(
                each.tags().begin(), each.tags().end(), [&category](const std::string& tag) {
                    return std::find(category.tags().begin(), category.tags().end(), tag) !=
                           category.tags().end();
                });
            if (tagged)
                templates.push_back(each);
        }
        if (!templates.empty())
            categories.push_back(WorkoutCategory({.name = category.name(),
                                                  .tags = category.tags(),
                                                  .workoutTemplates = std::move(templates)}));
    }
    return categories;
}

QCoro::Task<WorkoutPregeneratedState> WorkoutPregeneratedController::build() {
    state::Ref& r = ref();
    const HostCollection<nlohmann::json> categories =
        r.watch(state::select(moduleKeysManagerProvider.cell(),
                              [](const ModuleKeys& keys) { return keys.workoutCategories; }));
    // Parsed before the first request, so malformed host data fails the build without calling the
    // service.
    const std::vector<WorkoutCategory> host = hostCategoriesOf(categories.get());
    const QString userId = r.watch(state::select(
        moduleKeysManagerProvider.cell(), [](const ModuleKeys& keys) { return keys.userId; }));
    const std::shared_ptr<IWorkoutRepository> repository =
        r.watch(workoutRepositoryProvider.cell());

    std::vector<WorkoutTemplate> recommended =
        co_await repository->getPregeneratedWorkouts(userId, QString::fromLatin1(kRecommendedTag));
    std::vector<WorkoutTemplate> all = co_await repository->getPregeneratedWorkouts(userId);
    std::vector<WorkoutCategory> grouped;
    // Decided by what the host supplied, not by what matched: if no category finds a template,
    // both the groups and the full list end up empty.
    if (!host.empty()) {
        grouped = matched(host, all);
        all.clear();
    }
    WorkoutPregeneratedState result({.recommendedWorkouts = std::move(recommended),
                                     .categoriesWithWorkouts = std::move(grouped),
                                     .workouts = std::move(all)});
    co_return result;
}

const state::AsyncNotifierProvider<WorkoutPregeneratedController>
    workoutPregeneratedControllerProvider("workoutPregeneratedControllerProvider",
                                          state::Lifetime::AutoDispose);

} // namespace kelu::workout
