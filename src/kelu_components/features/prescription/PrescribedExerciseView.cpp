/*
 * Converts a prescribed exercise into the Qt types the page binds to, keeping the cue labels in
 * their given order.
 */
#include "PrescribedExerciseView.h"

#include <algorithm>
#include <limits>

namespace kelu::prescriptions {

PrescribedExerciseView PrescribedExerciseView::of(const PrescribedExercise& exercise) {
    QStringList cues;
    for (const ExerciseCue& cue : exercise.exerciseCues())
        cues << QString::fromStdString(cue.label());
    // The cap is 2147483 seconds, so the value times 1000 still fits an int; a negative duration
    // becomes 0.
    return PrescribedExerciseView(
        {.name = QString::fromStdString(exercise.name()),
         .durationSeconds = static_cast<int>(std::clamp<std::int64_t>(
             exercise.recommendedDuration(), 0, std::numeric_limits<int>::max() / 1000)),
         .videoUrl = QString::fromStdString(exercise.exerciseVideo()),
         .nameClipUrl = QString::fromStdString(exercise.exerciseAudioName()),
         .formTipsClipUrl = QString::fromStdString(exercise.exerciseAudioCue()),
         .cueTexts = cues});
}

} // namespace kelu::prescriptions
