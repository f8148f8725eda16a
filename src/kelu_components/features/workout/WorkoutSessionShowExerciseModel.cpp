/*
 * Connects the exercise screen to its player and to the session controller. The player's signals
 * drive the session forward or back, while the leave dialog stops the player and either resumes it
 * or leaves the page. Advancing, going back and leaving share the base class's single action.
 */
#include "WorkoutSessionShowExerciseModel.h"

#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"

namespace kelu::workout {

WorkoutSessionShowExerciseModel::WorkoutSessionShowExerciseModel(QObject* parent)
    : WorkoutSessionScreenModel(parent) {}

WorkoutSessionShowExerciseModel::~WorkoutSessionShowExerciseModel() {
    // QObject would cut these connections only in its own destructor, when this class's part is
    // already gone.
    disconnect(m_ended);
    disconnect(m_previous);
}

QObject* WorkoutSessionShowExerciseModel::player() const {
    return m_player.data();
}

void WorkoutSessionShowExerciseModel::setPlayer(QObject* object) {
    // Null or an object of another type casts to null, which detaches the current player.
    auto* player = qobject_cast<ExercisePlayerElement*>(object);
    if (m_player == player)
        return;
    // The old player is cut off first, so it can no longer finish or rewind the exercise.
    disconnect(m_ended);
    disconnect(m_previous);
    m_player = player;
    if (m_player) {
        m_ended = connect(m_player, &ExercisePlayerElement::ended, this,
                          &WorkoutSessionShowExerciseModel::finishExercise);
        m_previous = connect(m_player, &ExercisePlayerElement::previousRequested, this,
                             &WorkoutSessionShowExerciseModel::previousExercise);
    }
    emit inputChanged();
}

QString WorkoutSessionShowExerciseModel::moveLabel() const {
    if (m_movesToGo == 0)
        return QStringLiteral("Last move");
    return QStringLiteral("Move %1 of %2").arg(m_currentNumberExercise).arg(m_totalNumberExercises);
}

int WorkoutSessionShowExerciseModel::videoBoxSizeFor(qreal screenHeight) {
    // A height of exactly kTallScreen already gets the larger box.
    return screenHeight >= kTallScreen ? 375 : 200;
}

void WorkoutSessionShowExerciseModel::finishExercise() {
    WorkoutSessionController* c = controllerForAction();
    if (!c)
        return;
    // 0 moves to go marks the last exercise, so its end shows success instead of asking for a next
    // one.
    if (m_movesToGo != 0)
        c->setNextExercise();
    else
        c->showSuccess();
}

void WorkoutSessionShowExerciseModel::previousExercise() {
    // Checked before taking the action: a refused request must not use it up, or finishExercise()
    // could no longer advance.
    if (!hasPreviousItem())
        return;
    if (WorkoutSessionController* c = controllerForAction())
        c->setPreviousExercise();
}

void WorkoutSessionShowExerciseModel::tapBack() {
    // Only asks whether an action was taken and takes none, since the user may still stay and
    // finish the exercise.
    if (hasActed())
        return;
    if (m_player)
        m_player->stopTimerVideo();
    setLeaveDialogOpen(true);
}

void WorkoutSessionShowExerciseModel::stayAndFinish() {
    // Ignored unless the dialog is open, so a repeated tap does not start the player again.
    if (!m_leaveDialogOpen)
        return;
    setLeaveDialogOpen(false);
    // Goes on where it stopped: the playlist is not rebuilt.
    if (m_player)
        m_player->playTimerVideo();
}

void WorkoutSessionShowExerciseModel::leaveAnyway() {
    if (!m_leaveDialogOpen)
        return;
    setLeaveDialogOpen(false);
    // The dialog is no page of the navigator: leaving the session page returns to the overview.
    leave(1);
}

// Leaves the player as it is; stayAndFinish() is the way to close and resume.
void WorkoutSessionShowExerciseModel::closeLeaveDialog() {
    setLeaveDialogOpen(false);
}

void WorkoutSessionShowExerciseModel::setLeaveDialogOpen(bool open) {
    if (m_leaveDialogOpen == open)
        return;
    m_leaveDialogOpen = open;
    emit leaveDialogOpenChanged();
}

} // namespace kelu::workout
