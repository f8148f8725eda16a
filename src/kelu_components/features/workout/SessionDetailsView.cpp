/*
 * Formats a workout's template body as the texts of the overview. The exercise count is passed in
 * by the caller and is not derived from the blocks here.
 */
#include "SessionDetailsView.h"

#include "kelu_components/utils/ListText.h"
#include "kelu_components/utils/StringExtensions.h"

#include <QStringList>

namespace kelu::workout {

SessionDetailsView SessionDetailsView::of(const Workout* workout, std::int64_t exerciseCount) {
    // Only the path below sets `ready`, and the view model's getStarted() goes by it.
    if (!workout)
        return {};
    const WorkoutTemplateBody& body = workout->workoutTemplateBody();
    QStringList labels;
    for (const std::string& label : body.requiredEquipmentLabels())
        labels << QString::fromStdString(label);
    // A duration of 20 and a count of 8 read "20 minutes" and "8 exercises".
    return SessionDetailsView(
        {.ready = true,
         .areaOfBody = QString::fromStdString(body.workoutAreaOfBody()).toUpper(),
         .name = toTitleCase(QString::fromStdString(body.workoutName())),
         .durationText = QString::number(body.workoutDuration()) + " minutes",
         .exercisesText = QString::number(exerciseCount) + " exercises",
         .modality = QString::fromStdString(body.workoutModality()),
         .equipmentText = addBreakLinesToList(labels),
         .description = QString::fromStdString(body.workoutDescription())});
}

} // namespace kelu::workout
