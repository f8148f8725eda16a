/*
 * Turns workout templates into the display rows of the pre-made sessions tiles; the list overload
 * maps its templates through the single one, so both give the same texts.
 */
#include "SessionTemplateRow.h"

namespace kelu::workout {

SessionTemplateRow SessionTemplateRow::of(const WorkoutTemplate& workout) {
    return SessionTemplateRow({.templateId = workout.id(),
                               .name = QString::fromStdString(workout.name()),
                               .imageUrl = QString::fromStdString(workout.linkToImage()),
                               .durationText = QString::number(workout.duration()) + " min",
                               .description = QString::fromStdString(workout.description())});
}

// Keeps the list's order and size; an empty list gives no rows.
std::vector<SessionTemplateRow> SessionTemplateRow::of(const std::vector<WorkoutTemplate>& list) {
    std::vector<SessionTemplateRow> rows;
    rows.reserve(list.size());
    for (const WorkoutTemplate& each : list)
        rows.push_back(of(each));
    return rows;
}

} // namespace kelu::workout
