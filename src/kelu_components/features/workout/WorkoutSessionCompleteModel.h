#pragma once

#include "SessionClipPlayer.h"
#include "WorkoutSessionScreenModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu::workout {

// The end of a session: the complete clip, the summary, and close, which leaves the session
// and the overview under it.
class WorkoutSessionCompleteModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString workoutName MEMBER m_workoutName NOTIFY inputChanged)
    Q_PROPERTY(int workoutDuration MEMBER m_workoutDuration NOTIFY inputChanged)
    Q_PROPERTY(int totalExercises MEMBER m_totalExercises NOTIFY inputChanged)
    // The card's title in capitals and the tiles' subtitles ("20 min", "5").
    Q_PROPERTY(QString title READ title NOTIFY inputChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY inputChanged)
    Q_PROPERTY(QString exercisesText READ exercisesText NOTIFY inputChanged)

public:
    static inline const QString kCompleteClip = QStringLiteral("assets/audio/audio-complete.mp3");

    explicit WorkoutSessionCompleteModel(QObject* parent = nullptr);
    ~WorkoutSessionCompleteModel() override;

    QString title() const { return m_workoutName.toUpper(); }
    QString timeText() const { return QStringLiteral("%1 min").arg(m_workoutDuration); }
    QString exercisesText() const { return QString::number(m_totalExercises); }

    Q_INVOKABLE void tapClose();

    SessionClipPlayer* clip() const { return m_clip.get(); }

signals:
    void inputChanged();

protected:
    void platformBack() override { tapClose(); }
    void start() override;

private:
    QString m_workoutName;
    int m_workoutDuration = 0;
    int m_totalExercises = 0;
    std::unique_ptr<SessionClipPlayer> m_clip;
};

} // namespace kelu::workout
