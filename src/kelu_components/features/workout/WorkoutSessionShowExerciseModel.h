#pragma once

#include "WorkoutSessionScreenModel.h"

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
    Q_PROPERTY(int movesToGo MEMBER m_movesToGo NOTIFY inputChanged)
    Q_PROPERTY(int currentNumberExercise MEMBER m_currentNumberExercise NOTIFY inputChanged)
    Q_PROPERTY(int totalNumberExercises MEMBER m_totalNumberExercises NOTIFY inputChanged)
    // The screen's ExercisePlayerElement.
    Q_PROPERTY(QObject* player READ player WRITE setPlayer NOTIFY inputChanged)
    // "Move 2 of 5", or "Last move" when none follows.
    Q_PROPERTY(QString moveLabel READ moveLabel NOTIFY inputChanged)
    // Whether a double tap on previous goes back (not on the first entry).
    Q_PROPERTY(bool hasPreviousItem READ hasPreviousItem NOTIFY inputChanged)
    Q_PROPERTY(bool leaveDialogOpen READ leaveDialogOpen NOTIFY leaveDialogOpenChanged)
    // The side of the square video box for a screen `screenHeight` high.
    Q_PROPERTY(qreal screenHeight MEMBER m_screenHeight NOTIFY screenHeightChanged)
    Q_PROPERTY(int videoBoxSize READ videoBoxSize NOTIFY screenHeightChanged)

public:
    static constexpr int kTallScreen = 670;

    explicit WorkoutSessionShowExerciseModel(QObject* parent = nullptr);
    ~WorkoutSessionShowExerciseModel() override;

    QObject* player() const;
    void setPlayer(QObject* player);
    QString moveLabel() const;
    bool hasPreviousItem() const { return m_currentNumberExercise != 1; }
    bool leaveDialogOpen() const { return m_leaveDialogOpen; }

    int videoBoxSize() const { return videoBoxSizeFor(m_screenHeight); }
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
    void inputChanged();
    void leaveDialogOpenChanged();
    void screenHeightChanged();

protected:
    void platformBack() override { tapBack(); }

private:
    void setLeaveDialogOpen(bool open);

    int m_movesToGo = 0;
    int m_currentNumberExercise = 1;
    int m_totalNumberExercises = 1;
    QPointer<ExercisePlayerElement> m_player;
    QMetaObject::Connection m_ended;
    QMetaObject::Connection m_previous;
    bool m_leaveDialogOpen = false;
    qreal m_screenHeight = 0;
};

} // namespace kelu::workout
