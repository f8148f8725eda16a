/*
 * Builds the player's media value from either of two exercise models, one prescribed and one from
 * a workout, plus an optional cache entry. Both builders bound the duration, convert the strings
 * and keep the cue order. videoSource later picks the address to play from the result.
 */
#include "kelu_components/features/exercise_player/domain/ExerciseMedia.h"

#include "kelu_api/models/prescriptions/PrescribedExercise.h"
#include "kelu_components/features/workout/data/WorkoutExercise.h"
#include "kelu_components/platform/MediaCacheEntry.h"

#include <algorithm>

namespace kelu {

namespace {
// Bounded as 64-bit before the cast, so a large value cannot overflow int: -5 gives 0, 45 stays 45
// and 90000 gives 86400.
int clampSeconds(std::int64_t seconds) {
    if (seconds < 0)
        return 0;
    // A day is far beyond any exercise; the bound only keeps the preset arithmetic in range.
    return static_cast<int>(std::min<std::int64_t>(seconds, 24 * 3600));
}
QString text(const std::string& s) {
    return QString::fromStdString(s);
}
// An entry with an empty path counts as no copy; otherwise videoSource would choose an empty local
// file over the network address.
std::optional<QString> localPath(const std::optional<MediaCacheEntry>& cached) {
    if (!cached || cached->localPath.isEmpty())
        return std::nullopt;
    return cached->localPath;
}
} // namespace

QUrl ExerciseMedia::videoSource() const {
    if (cachedFile)
        return QUrl::fromLocalFile(*cachedFile);
    return QUrl(videoUrl);
}

// Reverses cachedFilePath: the empty string QML sees for no copy turns back into nullopt.
void ExerciseMedia::setCachedFilePath(const QString& path) {
    cachedFile = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

ExerciseMedia ExerciseMedia::fromPrescribed(const prescriptions::PrescribedExercise& exercise,
                                            const std::optional<MediaCacheEntry>& cached) {
    ExerciseMedia media;
    media.durationSeconds = clampSeconds(exercise.recommendedDuration());
    media.videoUrl = text(exercise.exerciseVideo());
    media.nameClipUrl = text(exercise.exerciseAudioName());
    media.formTipsClipUrl = text(exercise.exerciseAudioCue());
    for (const auto& cue : exercise.exerciseCues())
        media.cueTexts << text(cue.label());
    media.cachedFile = localPath(cached);
    return media;
}

ExerciseMedia ExerciseMedia::fromWorkout(const workout::WorkoutExercise& exercise,
                                         const std::optional<MediaCacheEntry>& cached) {
    const auto& data = exercise.exerciseData();
    ExerciseMedia media;
    // The duration belongs to the workout's exercise itself; the addresses and cues come from its
    // exerciseData.
    media.durationSeconds = clampSeconds(exercise.duration());
    media.videoUrl = text(data.exerciseVideoUrl());
    media.nameClipUrl = text(data.exerciseAudioNameUrl());
    media.formTipsClipUrl = text(data.exerciseAudioCueUrl());
    for (const auto& cue : data.exerciseCues())
        media.cueTexts << text(cue.label());
    media.cachedFile = localPath(cached);
    return media;
}

} // namespace kelu
