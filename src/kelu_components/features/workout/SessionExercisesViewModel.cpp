/*
 * Turns the session controller's latest published state into plain values that QML can bind to.
 * bind() copies each state and raises the serial; the getters derive their value from that one
 * copy at every read, so no field can lag behind another. Each getter asks the state for the cases
 * that carry its value and otherwise falls back to 0, an empty string or an empty list. Bindings
 * may therefore be read at any time, also before the first state.
 */
#include "SessionExercisesViewModel.h"

#include "kelu_components/features/workout/domain/WorkoutSessionController.h"

#include <algorithm>
#include <limits>

namespace kelu::workout {

namespace {

// Clamps the 64-bit counts to the int of the properties: 3000000000 becomes 2147483647, where a
// bare cast could give a negative number.
int toInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

} // namespace

void SessionExercisesViewModel::bind() {
    watch(workoutSessionControllerProvider.cell(), [this](const WorkoutSessionState& state) {
        // State and serial are both set before the callback returns, so a binding that reads the
        // two gets the number belonging to that state.
        m_state = state;
        ++m_serial;
        return true; // every state is a screen of its own, also an equal one
    });
}

SessionExercisesViewModel::Screen SessionExercisesViewModel::screen() const {
    // Tested before m_state because the callback in bind() never clears it: a state kept from
    // before a failure would otherwise still pick its screen.
    if (status() == AsyncStatus::Failed)
        return Screen::Failed;
    if (!m_state)
        return Screen::None;
    switch (m_state->kind()) {
    case WorkoutSessionState::Case::ShowPhase:
        return Screen::Phase;
    case WorkoutSessionState::Case::ComingUp:
        return Screen::ComingUp;
    case WorkoutSessionState::Case::ShowExercise:
        return Screen::Exercise;
    case WorkoutSessionState::Case::SessionComplete:
        return Screen::Complete;
    }
    // Reached when kind() matches none of the cases above. The switch has no default label, so
    // compilers that warn about unhandled enum values can point out a newly added case.
    return Screen::None;
}

// The exercise of whichever of the two cases carries one, so the exercise getters need not know
// the case. The pointer leads into m_state and must be used before the next state is assigned; the
// getters read it at once and do not keep it.
const WorkoutExercise* SessionExercisesViewModel::exercise() const {
    if (!m_state)
        return nullptr;
    if (const auto* s = m_state->asComingUp())
        return &s->workoutExercise;
    if (const auto* s = m_state->asShowExercise())
        return &s->workoutExercise;
    return nullptr;
}

// Also answers for the completed session, unlike exercise(), so the summary can show the workout.
// During a phase it is null and the workout getters are empty.
const Workout* SessionExercisesViewModel::workout() const {
    if (!m_state)
        return nullptr;
    if (const auto* s = m_state->asComingUp())
        return &s->workout;
    if (const auto* s = m_state->asShowExercise())
        return &s->workout;
    if (const auto* s = m_state->asSessionComplete())
        return &s->workout;
    return nullptr;
}

// An exercise state has no count-down here and gives 0; its length comes from exerciseDuration().
int SessionExercisesViewModel::seconds() const {
    if (!m_state)
        return 0;
    if (const auto* s = m_state->asShowPhase())
        return toInt(s->seconds);
    if (const auto* s = m_state->asComingUp())
        return toInt(s->seconds);
    if (const auto* s = m_state->asSessionComplete())
        return toInt(s->seconds);
    return 0;
}

// Only a phase state carries block numbers, so 0 means that no phase is shown.
int SessionExercisesViewModel::currentNumberBlock() const {
    const auto* s = m_state ? m_state->asShowPhase() : nullptr;
    return s ? toInt(s->currentBlock) : 0;
}

int SessionExercisesViewModel::totalBlocks() const {
    const auto* s = m_state ? m_state->asShowPhase() : nullptr;
    return s ? toInt(s->totalBlocks) : 0;
}

QString SessionExercisesViewModel::blockName() const {
    const auto* s = m_state ? m_state->asShowPhase() : nullptr;
    return s ? text(s->block.blockName()) : QString();
}

int SessionExercisesViewModel::currentNumberExercise() const {
    if (!m_state)
        return 0;
    if (const auto* s = m_state->asComingUp())
        return toInt(s->currentNumberExercise);
    if (const auto* s = m_state->asShowExercise())
        return toInt(s->currentNumberExercise);
    return 0;
}

// The total outlives the last exercise: on completion it is still given, while
// currentNumberExercise() is back to 0.
int SessionExercisesViewModel::totalExercises() const {
    if (!m_state)
        return 0;
    if (const auto* s = m_state->asComingUp())
        return toInt(s->totalExercises);
    if (const auto* s = m_state->asShowExercise())
        return toInt(s->totalExercises);
    if (const auto* s = m_state->asSessionComplete())
        return toInt(s->totalExercises);
    return 0;
}

// 0 is ambiguous: it is the last exercise of a session as well as the fallback for every other
// case. Read it together with screen().
int SessionExercisesViewModel::movesToGo() const {
    const auto* s = m_state ? m_state->asShowExercise() : nullptr;
    return s ? toInt(s->movesToGo) : 0;
}

QString SessionExercisesViewModel::currentBlocName() const {
    const auto* s = m_state ? m_state->asShowExercise() : nullptr;
    return s ? text(s->currentBlocName) : QString();
}

QString SessionExercisesViewModel::exerciseName() const {
    const WorkoutExercise* e = exercise();
    return e ? text(e->exerciseData().name()) : QString();
}

int SessionExercisesViewModel::exerciseDuration() const {
    const WorkoutExercise* e = exercise();
    return e ? toInt(e->duration()) : 0;
}

QString SessionExercisesViewModel::exerciseVideoUrl() const {
    const WorkoutExercise* e = exercise();
    return e ? text(e->exerciseData().exerciseVideoUrl()) : QString();
}

QString SessionExercisesViewModel::exerciseAudioNameUrl() const {
    const WorkoutExercise* e = exercise();
    return e ? text(e->exerciseData().exerciseAudioNameUrl()) : QString();
}

QString SessionExercisesViewModel::exerciseAudioCueUrl() const {
    const WorkoutExercise* e = exercise();
    return e ? text(e->exerciseData().exerciseAudioCueUrl()) : QString();
}

// Keeps the order in which the exercise gives its cues.
QStringList SessionExercisesViewModel::exerciseCues() const {
    QStringList out;
    if (const WorkoutExercise* e = exercise())
        for (const std::string& cue : e->exerciseData().getExerciseCues())
            out << text(cue);
    return out;
}

QString SessionExercisesViewModel::workoutName() const {
    const Workout* w = workout();
    return w ? text(w->workoutTemplateBody().workoutName()) : QString();
}

int SessionExercisesViewModel::workoutDuration() const {
    const Workout* w = workout();
    return w ? toInt(w->workoutTemplateBody().workoutDuration()) : 0;
}

QString SessionExercisesViewModel::workoutModality() const {
    const Workout* w = workout();
    return w ? text(w->workoutTemplateBody().workoutModality()) : QString();
}

QString SessionExercisesViewModel::workoutAreaOfBody() const {
    const Workout* w = workout();
    return w ? text(w->workoutTemplateBody().workoutAreaOfBody()) : QString();
}

} // namespace kelu::workout
