#include "SessionExercisesView.h"

#include <algorithm>
#include <limits>

namespace kelu::workout {

namespace {

int toInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

void showExercise(SessionExercisesView::Fields& view, const WorkoutExercise& exercise) {
    const ExerciseData& data = exercise.exerciseData();
    view.exerciseName = text(data.name());
    view.exerciseDuration = toInt(exercise.duration());
    view.exerciseVideoUrl = text(data.exerciseVideoUrl());
    view.exerciseAudioNameUrl = text(data.exerciseAudioNameUrl());
    view.exerciseAudioCueUrl = text(data.exerciseAudioCueUrl());
    for (const std::string& cue : data.getExerciseCues())
        view.exerciseCues << text(cue);
}

void showWorkout(SessionExercisesView::Fields& view, const Workout& workout) {
    const WorkoutTemplateBody& body = workout.workoutTemplateBody();
    view.workoutName = text(body.workoutName());
    view.workoutDuration = toInt(body.workoutDuration());
    view.workoutModality = text(body.workoutModality());
    view.workoutAreaOfBody = text(body.workoutAreaOfBody());
}

} // namespace

SessionExercisesView SessionExercisesView::of(const WorkoutSessionState* state, int serial) {
    Fields view{.screen = SessionScreen::None, .serial = serial};
    if (!state)
        return SessionExercisesView(view);
    if (const auto* s = state->asShowPhase()) {
        view.screen = SessionScreen::Phase;
        view.seconds = toInt(s->seconds);
        view.currentNumberBlock = toInt(s->currentBlock);
        view.totalBlocks = toInt(s->totalBlocks);
        view.blockName = text(s->block.blockName());
    } else if (const auto* s = state->asComingUp()) {
        view.screen = SessionScreen::ComingUp;
        view.seconds = toInt(s->seconds);
        view.currentNumberExercise = toInt(s->currentNumberExercise);
        view.totalExercises = toInt(s->totalExercises);
        showExercise(view, s->workoutExercise);
        showWorkout(view, s->workout);
    } else if (const auto* s = state->asShowExercise()) {
        view.screen = SessionScreen::Exercise;
        view.currentNumberExercise = toInt(s->currentNumberExercise);
        view.totalExercises = toInt(s->totalExercises);
        view.movesToGo = toInt(s->movesToGo);
        view.currentBlocName = text(s->currentBlocName);
        showExercise(view, s->workoutExercise);
        showWorkout(view, s->workout);
    } else if (const auto* s = state->asSessionComplete()) {
        view.screen = SessionScreen::Complete;
        view.seconds = toInt(s->seconds);
        view.totalExercises = toInt(s->totalExercises);
        showWorkout(view, s->workout);
    }
    return SessionExercisesView(view);
}

} // namespace kelu::workout
