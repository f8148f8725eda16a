#pragma once

#include "WorkoutSessionExerciseView.h"
#include "WorkoutSessionScreenModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelu {
class ExercisePlayerElement;
}

namespace kelu::workout {

// The exercise screen's rules around its exercise player: the player's end moves on (or ends
// the session on the last move), its previous-item action (not on the first entry) goes back
// one entry, and the back arrow stops the exercise and asks whether to leave. The dialog's
// "Stay and Finish" goes on where the exercise stopped; "Leave Anyway" leaves the session for
// the overview; its close button only closes it, leaving the exercise stopped.
class WorkoutSessionShowExerciseModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(WorkoutSessionExerciseView, KELU_WORKOUT_SESSION_EXERCISE_VIEW_FIELDS)
    // The screen's ExercisePlayerElement.
    Q_PROPERTY(QObject* player READ player WRITE setPlayer NOTIFY playerChanged)
    // The screen's height, which decides the video box.
    Q_PROPERTY(
        qreal screenHeight MEMBER m_screenHeight WRITE setScreenHeight NOTIFY screenHeightChanged)

public:
    static constexpr int kTallScreen = 670;

    using WorkoutSessionScreenModel::WorkoutSessionScreenModel;
    ~WorkoutSessionShowExerciseModel() override;

    QObject* player() const;
    void setPlayer(QObject* player);
    void setScreenHeight(qreal height);

    static int videoBoxSizeFor(qreal screenHeight);

    // The player's end action: the timer reached 0, or next was pressed.
    Q_INVOKABLE void finishExercise();
    // The player's previous-item action (the player has stopped the exercise already).
    Q_INVOKABLE void previousExercise();
    // The back arrow.
    Q_INVOKABLE void tapBack();
    Q_INVOKABLE void stayAndFinish();
    Q_INVOKABLE void leaveAnyway();
    // The dialog's close button.
    Q_INVOKABLE void closeLeaveDialog();

signals:
    void playerChanged();
    void screenHeightChanged();

protected:
    bool take(const WorkoutSessionState& state) override;
    void platformBack() override { tapBack(); }

private:
    void setLeaveDialogOpen(bool open);

    bool m_lastMove = true;
    QPointer<ExercisePlayerElement> m_player;
    QMetaObject::Connection m_ended;
    QMetaObject::Connection m_previous;
    qreal m_screenHeight = 0;
};

} // namespace kelu::workout
