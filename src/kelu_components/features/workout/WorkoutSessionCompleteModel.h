#pragma once

#include "SessionClipPlayer.h"
#include "WorkoutSessionScreenModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu::workout {

// What the complete screen shows: the workout's name in capitals and the summary tiles'
// subtitles ("20 min", "5", the area and the focus).
#define KELU_WORKOUT_SESSION_COMPLETE_VIEW_FIELDS(F)                                               \
    F(QString, title, "", Local)                                                                   \
    F(QString, timeText, "", Local)                                                                \
    F(QString, exercisesText, "", Local)                                                           \
    F(QString, areaOfBody, "", Local)                                                              \
    F(QString, modality, "", Local)

class WorkoutSessionCompleteView {
public:
    KELU_RECORD(WorkoutSessionCompleteView, KELU_WORKOUT_SESSION_COMPLETE_VIEW_FIELDS)
};

// The end of a session: the complete clip, the summary, and close, which leaves the session
// and the overview under it.
class WorkoutSessionCompleteModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(WorkoutSessionCompleteView, KELU_WORKOUT_SESSION_COMPLETE_VIEW_FIELDS)

public:
    static inline const QString kCompleteClip = QStringLiteral("assets/audio/audio-complete.mp3");

    using WorkoutSessionScreenModel::WorkoutSessionScreenModel;
    ~WorkoutSessionCompleteModel() override;

    Q_INVOKABLE void tapClose();

    SessionClipPlayer* clip() const { return m_clip.get(); }

protected:
    bool take(const WorkoutSessionState& state) override;
    void platformBack() override { tapClose(); }
    void opened() override;

private:
    std::unique_ptr<SessionClipPlayer> m_clip;
};

} // namespace kelu::workout
