#pragma once

#include <QHash>
#include <QMetaType>
#include <QObject>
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

// What a host hands the exercise player about one exercise; one value for QML too (a host page
// passes its view-model's `media` on as it is).
struct ExerciseMedia {
    Q_GADGET
    Q_PROPERTY(int durationSeconds MEMBER durationSeconds)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)
    Q_PROPERTY(QString nameClipUrl MEMBER nameClipUrl)
    Q_PROPERTY(QString formTipsClipUrl MEMBER formTipsClipUrl)
    Q_PROPERTY(QStringList cueTexts MEMBER cueTexts)
    // The local copy's path; empty for none.
    Q_PROPERTY(QString cachedFile READ cachedFilePath WRITE setCachedFilePath)

public:
    int durationSeconds = 0;
    QString videoUrl;
    QString nameClipUrl;
    QString formTipsClipUrl;
    QStringList cueTexts;
    // The media cache's local copy of the video, when it has one.
    std::optional<QString> cachedFile;

    // The local copy when there is one, else the network address.
    QUrl videoSource() const;

    // For a record that holds it: equal media hash alike (the video and its length suffice).
    std::size_t hashValue() const noexcept {
        return qHash(videoUrl) ^ static_cast<std::size_t>(durationSeconds);
    }

    QString cachedFilePath() const { return cachedFile.value_or(QString()); }
    void setCachedFilePath(const QString& path);

    static ExerciseMedia fromPrescribed(const prescriptions::PrescribedExercise& exercise,
                                        const std::optional<MediaCacheEntry>& cached);
    static ExerciseMedia fromWorkout(const workout::WorkoutExercise& exercise,
                                     const std::optional<MediaCacheEntry>& cached);

    bool operator==(const ExerciseMedia&) const = default;
};

} // namespace kelu
