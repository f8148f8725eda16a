/*
 * Maps one state of a running session to the flat record its page shows. The state's case decides
 * the screen and which fields are filled, with helpers for the groups of fields that several cases
 * share. Numbers are narrowed to int on the way.
 */
#include "SessionExercisesView.h"

#include <algorithm>
#include <limits>

namespace kelu::workout {

namespace {

// Clamps to the nearest limit, where a plain cast could turn a large value into an unrelated or
// negative one: with a 32-bit int, 3000000000 becomes 2147483647.
int toInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// Used by the coming-up, exercise and complete cases; a phase leaves these fields empty.
void showWorkout(SessionExercisesView::Fields& view, const Workout& workout) {
    const WorkoutTemplateBody& body = workout.workoutTemplateBody();
    view.workoutName = text(body.workoutName());
    view.workoutDuration = toInt(body.workoutDuration());
    view.workoutModality = text(body.workoutModality());
    view.workoutAreaOfBody = text(body.workoutAreaOfBody());
}

// An entry's count-down or its exercise: the entry's place, its exercise and the workout.
template<class Entry>
void showEntry(SessionExercisesView::Fields& view, const Entry& entry) {
    view.currentNumberExercise = toInt(entry.currentNumberExercise);
    view.totalExercises = toInt(entry.totalExercises);
    const ExerciseData& data = entry.workoutExercise.exerciseData();
    view.exerciseName = text(data.name());
    view.exerciseDuration = toInt(entry.workoutExercise.duration());
    view.exerciseVideoUrl = text(data.exerciseVideoUrl());
    view.exerciseAudioNameUrl = text(data.exerciseAudioNameUrl());
    view.exerciseAudioCueUrl = text(data.exerciseAudioCueUrl());
    // The cues are appended, which relies on the list being empty: `of` starts each call with
    // fresh fields.
    for (const std::string& cue : data.getExerciseCues())
        view.exerciseCues << text(cue);
    showWorkout(view, entry.workout);
}

} // namespace

SessionExercisesView SessionExercisesView::of(const WorkoutSessionState* state, int serial) {
    // The serial is set before the state is looked at, so a view without a state, or with a case
    // not handled below, keeps it and has the screen None.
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
        showEntry(view, *s);
    } else if (const auto* s = state->asShowExercise()) {
        view.screen = SessionScreen::Exercise;
        // An exercise leaves `seconds` unset; its length reaches the page as `exerciseDuration`,
        // filled by showEntry.
        view.movesToGo = toInt(s->movesToGo);
        view.currentBlocName = text(s->currentBlocName);
        showEntry(view, *s);
    } else if (const auto* s = state->asSessionComplete()) {
        view.screen = SessionScreen::Complete;
        view.seconds = toInt(s->seconds);
        // This case has no entry to show, so the total comes from the state itself and the
        // exercise fields stay empty.
        view.totalExercises = toInt(s->totalExercises);
        showWorkout(view, s->workout);
    }
    return SessionExercisesView(view);
}

} // namespace kelu::workout
