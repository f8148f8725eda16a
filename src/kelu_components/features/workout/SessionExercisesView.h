#pragma once

#include "SessionScreen.h"
#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/domain/WorkoutSessionState.h"

#include <QString>
#include <QStringList>

namespace kelu::workout {

// What the session page shows of the state published last: its screen, how many states were
// published so far (each is a screen of its own, also one equal to the last), and the state's
// fields; a field the state's case lacks is empty.
#define KELU_SESSION_EXERCISES_VIEW_FIELDS(F)                                                      \
    F(kelu::workout::SessionScreen::Value, screen, "", Local)                                      \
    F(int, serial, "", Local)                                                                      \
    F(int, seconds, "", Local)                                                                     \
    F(int, currentNumberBlock, "", Local)                                                          \
    F(int, totalBlocks, "", Local)                                                                 \
    F(QString, blockName, "", Local)                                                               \
    F(int, currentNumberExercise, "", Local)                                                       \
    F(int, totalExercises, "", Local)                                                              \
    F(int, movesToGo, "", Local)                                                                   \
    F(QString, currentBlocName, "", Local)                                                         \
    F(QString, exerciseName, "", Local)                                                            \
    F(int, exerciseDuration, "", Local)                                                            \
    F(QString, exerciseVideoUrl, "", Local)                                                        \
    F(QString, exerciseAudioNameUrl, "", Local)                                                    \
    F(QString, exerciseAudioCueUrl, "", Local)                                                     \
    F(QStringList, exerciseCues, "", Local)                                                        \
    F(QString, workoutName, "", Local)                                                             \
    F(int, workoutDuration, "", Local)                                                             \
    F(QString, workoutModality, "", Local)                                                         \
    F(QString, workoutAreaOfBody, "", Local)

class SessionExercisesView {
public:
    KELU_RECORD(SessionExercisesView, KELU_SESSION_EXERCISES_VIEW_FIELDS)

    // The view of `state` (none: not published yet), the `serial`-th published.
    static SessionExercisesView of(const WorkoutSessionState* state, int serial);
};

} // namespace kelu::workout
