/*
 * Ties the exercise player to the session: its signals move to the next or previous entry, while
 * back stops it and opens the leave dialog. Moving and leaving share the base class's single
 * action; opening or closing the dialog does not use it up, so the user can stay and still finish.
 */
#include "WorkoutSessionShowExerciseModel.h"

#include "kelu_components/features/exercise_player/ExercisePlayerElement.h"
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"

namespace kelu::workout {

WorkoutSessionShowExerciseModel::~WorkoutSessionShowExerciseModel() {
    disconnect(m_ended);
    disconnect(m_previous);
}

QObject* WorkoutSessionShowExerciseModel::player() const {
    return m_player.data();
}

void WorkoutSessionShowExerciseModel::setPlayer(QObject* object) {
    auto* player = qobject_cast<ExercisePlayerElement*>(object);
    // Setting the same player again must not connect twice or signal a change.
    if (m_player == player)
        return;
    // Cuts the old player's signals, so a replaced player can no longer move this session.
    disconnect(m_ended);
    disconnect(m_previous);
    m_player = player;
    if (m_player) {
        m_ended = connect(m_player, &ExercisePlayerElement::ended, this,
                          &WorkoutSessionShowExerciseModel::finishExercise);
        m_previous = connect(m_player, &ExercisePlayerElement::previousRequested, this,
                             &WorkoutSessionShowExerciseModel::previousExercise);
    }
    emit playerChanged();
}

void WorkoutSessionShowExerciseModel::setScreenHeight(qreal height) {
    if (m_screenHeight == height)
        return;
    m_screenHeight = height;
    emit screenHeightChanged();
    // copyWith changes the box alone; the label and dialog flag stay.
    show(view().copyWith({.videoBoxSize = videoBoxSizeFor(height)}));
}

bool WorkoutSessionShowExerciseModel::take(const WorkoutSessionState& state) {
    const auto* exercise = state.asShowExercise();
    if (!exercise)
        return false;
    // Entry 2 of 5 with 3 moves to go reads "Move 2 of 5"; with 0 to go it reads "Last move", and
    // finishExercise() ends the session.
    m_lastMove = exercise->movesToGo == 0;
    return show(view().copyWith({.moveLabel = m_lastMove ? QStringLiteral("Last move")
                                                         : QStringLiteral("Move %1 of %2")
                                                               .arg(exercise->currentNumberExercise)
                                                               .arg(exercise->totalExercises),
                                 .hasPreviousItem = exercise->currentNumberExercise != 1,
                                 .videoBoxSize = videoBoxSizeFor(m_screenHeight)}));
}

int WorkoutSessionShowExerciseModel::videoBoxSizeFor(qreal screenHeight) {
    // The limit itself counts as tall: 670 gives 375, 669 gives 200.
    return screenHeight >= kTallScreen ? 375 : 200;
}

void WorkoutSessionShowExerciseModel::finishExercise() {
    WorkoutSessionController* c = controllerForAction();
    if (!c)
        return;
    if (!m_lastMove)
        c->setNextExercise();
    else
        c->showSuccess();
}

void WorkoutSessionShowExerciseModel::previousExercise() {
    // Checked before controllerForAction(), so a refused request on the first entry does not use
    // up the action and the exercise can still finish.
    if (!view().hasPreviousItem())
        return;
    if (WorkoutSessionController* c = controllerForAction())
        c->setPreviousExercise();
}

void WorkoutSessionShowExerciseModel::tapBack() {
    // Once the session is moving on, back must not open a dialog on the outgoing screen.
    if (hasActed())
        return;
    if (m_player)
        m_player->player().stopTimerVideo();
    setLeaveDialogOpen(true);
}

void WorkoutSessionShowExerciseModel::stayAndFinish() {
    // Ignores a call without an open dialog, which would otherwise start the player.
    if (!view().leaveDialogOpen())
        return;
    setLeaveDialogOpen(false);
    // Goes on where it stopped: the playlist is not rebuilt.
    if (m_player)
        m_player->player().playTimerVideo();
}

void WorkoutSessionShowExerciseModel::leaveAnyway() {
    if (!view().leaveDialogOpen())
        return;
    setLeaveDialogOpen(false);
    // The dialog is no page of the navigator: leaving the session page returns to the overview.
    leave(1);
}

void WorkoutSessionShowExerciseModel::closeLeaveDialog() {
    setLeaveDialogOpen(false);
}

void WorkoutSessionShowExerciseModel::setLeaveDialogOpen(bool open) {
    show(view().copyWith({.leaveDialogOpen = open}));
}

} // namespace kelu::workout
