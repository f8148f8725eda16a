#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace kelu {

struct MediaCacheEntry;
namespace prescriptions {
class PrescribedExercise;
}
namespace workout {
class WorkoutExercise;
}

// What a host hands the exercise player about one exercise.
struct ExerciseMedia {
    int durationSeconds = 0;
    QString videoUrl;
    QString nameClipUrl;
    QString formTipsClipUrl;
    QStringList cueTexts;
    // The media cache's local copy of the video, when it has one.
    std::optional<QString> cachedFile;

    // The local copy when there is one, else the network address.
    QUrl videoSource() const;

    static ExerciseMedia fromPrescribed(const prescriptions::PrescribedExercise& exercise,
                                        const std::optional<MediaCacheEntry>& cached);
    static ExerciseMedia fromWorkout(const workout::WorkoutExercise& exercise,
                                     const std::optional<MediaCacheEntry>& cached);

    bool operator==(const ExerciseMedia&) const = default;
};

} // namespace kelu
