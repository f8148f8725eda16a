/*
 * Flattens the pre-made sessions state into list rows. A filled grid wins: recommended templates
 * and categories are then left out.
 */
#include "SessionsRow.h"

namespace kelu::workout {

std::vector<SessionsRow> SessionsRow::of(const WorkoutPregeneratedState& state) {
    std::vector<SessionsRow> rows;
    const auto& grid = state.workouts();
    if (!grid.empty()) {
        for (std::size_t i = 0; i < grid.size(); i += 2) {
            // std::min keeps the end inside the list when the count is odd: five templates give
            // pairs starting at 0, 2 and 4, the last holding one.
            std::vector<WorkoutTemplate> pair(
                grid.begin() + static_cast<std::ptrdiff_t>(i),
                grid.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, grid.size())));
            rows.emplace_back(Fields{.templates = SessionTemplateRow::of(pair)});
        }
        return rows;
    }
    rows.emplace_back(Fields{}); // the title, and the heading or the empty text
    for (const WorkoutTemplate& each : state.recommendedWorkouts())
        rows.emplace_back(Fields{.templates = {SessionTemplateRow::of(each)}});
    for (const WorkoutCategory& category : state.categoriesWithWorkouts())
        rows.emplace_back(Fields{.categoryName = QString::fromStdString(category.name()),
                                 .templates = SessionTemplateRow::of(category.workoutTemplates())});
    return rows;
}

} // namespace kelu::workout
