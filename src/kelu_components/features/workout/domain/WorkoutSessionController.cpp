/*
 * Runs a workout session as a walk over one flat list of exercises, made by repeating each block's
 * exercises as often as the block asks. The build step copies the loaded workout, checks its size,
 * expands it and returns the opening phase. After that, setNextExercise and setPreviousExercise
 * move the index, bring the block, number and remaining moves in line with it, and publish a
 * screen through the show methods. Those methods only read the shared fields, so the fields must
 * be updated before one is called.
 */
#include "kelu_components/features/workout/domain/WorkoutSessionController.h"

#include "kelu_api/Exception.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/persistence/UsageDataManager.h"

#include <algorithm>

namespace kelu::workout {

WorkoutSessionState WorkoutSessionController::build() {
    // The session page opens only from the overview, which shows only a loaded workout; a
    // loader without one fails the session instead of running an empty workout.
    const Workout& loaded =
        ref().read(buildrSessionLoadingControllerProvider.cell()).requireValue();
    // A rebuild starts the session afresh.
    m_totalExercises = 0;
    m_workoutExercises.clear();
    m_currentExerciseIndex = 0;
    m_currentNumberBlock = 0;
    m_currentNumberExercise = 0;
    m_movesToGo = 0;
    m_currentExercise = WorkoutExercise();
    m_currentWorkoutBloc = WorkoutBlock();
    m_workout = loaded;
    // Counts all blocks of the workout, including those that add no exercises to the run.
    m_totalBlocks =
        static_cast<std::int64_t>(m_workout.workoutTemplateBody().workoutBlocks().size());
    // Must come before the expansion, which would otherwise return early with an empty list and be
    // reported as a workout without exercises.
    if (entryCount(m_workout) > kMaxEntries)
        throw Exception(
            QStringLiteral("The workout has more than %1 exercises to run").arg(kMaxEntries));
    setWorkoutExcercices();
    if (m_workoutExercises.empty())
        throw Exception(QStringLiteral("The workout has no exercises to run"));
    // Returns the first state instead of calling showPhase, which publishes through setState. The
    // 1 matches the block number the expansion has just set.
    return WorkoutSessionState::showPhase(m_delay, 1, m_totalBlocks, m_currentWorkoutBloc);
}

std::int64_t WorkoutSessionController::entryCount(const Workout& workout) {
    // Saturates instead of overflowing: repetitions come from the service unchecked.
    std::int64_t count = 0;
    for (const WorkoutBlock& block : workout.workoutTemplateBody().workoutBlocks()) {
        const auto exercises = static_cast<std::int64_t>(block.workoutExercises().size());
        if (block.numberOfRepetitions() <= 0 || exercises == 0)
            continue;
        // Dividing the room left avoids a multiplication that could overflow. If the limit were
        // 100 with 40 counted and 7 exercises in the block, (100 - 40) / 7 = 8: eight rounds give
        // 96 and pass, nine would give 103 and return 101. The skip above also keeps the divisor
        // from being zero.
        if (block.numberOfRepetitions() > (kMaxEntries - count) / exercises)
            return kMaxEntries + 1;
        count += block.numberOfRepetitions() * exercises;
    }
    return count;
}

void WorkoutSessionController::setWorkoutExcercices() {
    m_workoutExercises.clear();
    if (entryCount(m_workout) > kMaxEntries)
        return;
    for (const WorkoutBlock& block : m_workout.workoutTemplateBody().workoutBlocks()) {
        // A repetition count of zero or less adds nothing, in step with entryCount. Two exercises
        // A and B with 3 repetitions become A B A B A B.
        for (std::int64_t round = 0; round < block.numberOfRepetitions(); ++round) {
            // Each entry takes its block's name, since the flat list has no other link back;
            // findCurrentBlock and the block-change test rely on it.
            for (const WorkoutExercise& exercise : block.workoutExercises())
                m_workoutExercises.push_back(exercise.copyWith({.blockName = block.blockName()}));
        }
    }
    if (m_workoutExercises.empty())
        return;
    m_totalExercises = static_cast<std::int64_t>(m_workoutExercises.size());
    // The first block even when it contributed nothing: the opening phase names it.
    m_currentWorkoutBloc = m_workout.workoutTemplateBody().workoutBlocks().front();
    m_currentNumberBlock = 1;
    m_currentExercise = m_workoutExercises.front();
    m_currentExerciseIndex = 0;
    m_currentNumberExercise = 1;
    // The exercise being shown is not counted as a move to go, so 10 entries start with 9.
    m_movesToGo = m_totalExercises - 1;
}

void WorkoutSessionController::showPhase() {
    setState(WorkoutSessionState::showPhase(m_delay, m_currentNumberBlock, m_totalBlocks,
                                            m_currentWorkoutBloc));
}

void WorkoutSessionController::showComingUp() {
    setState(WorkoutSessionState::comingUp(m_delay, m_currentExercise, m_workout,
                                           m_currentNumberExercise, m_totalExercises));
}

void WorkoutSessionController::showExercise() {
    setState(WorkoutSessionState::showExercise(m_currentExercise, m_workout, m_movesToGo,
                                               m_currentNumberExercise, m_totalExercises,
                                               m_currentWorkoutBloc.blockName()));
}

void WorkoutSessionController::showSuccess() {
    // Each call also adds to the completed workouts, so it belongs once at the end of a session
    // and not in a redraw.
    setState(WorkoutSessionState::sessionComplete(m_delay, m_workout, m_totalExercises));
    ref().read(usageDataManagerProvider.notifier()).incrementWorkoutsCompleted();
}

void WorkoutSessionController::setNextExercise() {
    // On the last entry nothing changes and no screen is published; completion is shown only by
    // showSuccess.
    if (m_currentExerciseIndex + 1 >= static_cast<std::int64_t>(m_workoutExercises.size()))
        return;
    const WorkoutExercise& next = m_workoutExercises[m_currentExerciseIndex + 1];
    // Has to be compared before the current exercise is overwritten. A new round of the same block
    // keeps the name, so it goes to the coming-up screen and not to the phase screen.
    const bool blockChanged = next.blockName() != m_currentExercise.blockName();
    m_currentExercise = next;
    ++m_currentExerciseIndex;
    findCurrentBlock();
    ++m_currentNumberExercise;
    // The number is one above the index: on exercise 4 of 10, 6 moves remain.
    m_movesToGo = m_totalExercises - m_currentNumberExercise;
    if (blockChanged)
        showPhase();
    else
        showComingUp();
}

void WorkoutSessionController::setPreviousExercise() {
    if (m_currentExerciseIndex - 1 < 0)
        return;
    // The index moves first, then the exercise, then the block, because findCurrentBlock looks up
    // the name of the current exercise. Going back shows the exercise directly, even across a
    // block boundary.
    --m_currentExerciseIndex;
    m_currentExercise = m_workoutExercises[m_currentExerciseIndex];
    findCurrentBlock();
    --m_currentNumberExercise;
    m_movesToGo = m_totalExercises - m_currentNumberExercise;
    showExercise();
}

void WorkoutSessionController::findCurrentBlock() {
    const std::vector<WorkoutBlock>& blocks = m_workout.workoutTemplateBody().workoutBlocks();
    const auto found = std::find_if(blocks.begin(), blocks.end(), [this](const WorkoutBlock& b) {
        return m_currentExercise.blockName() == b.blockName();
    });
    if (found == blocks.end())
        return; // every entry carries the name of a block it came from
    // Block numbers start at 1, so the block at position 0 is number 1.
    m_currentNumberBlock = static_cast<std::int64_t>(found - blocks.begin()) + 1;
    m_currentWorkoutBloc = *found;
}

const state::NotifierProvider<WorkoutSessionController>
    workoutSessionControllerProvider("workoutSessionControllerProvider",
                                     state::Lifetime::AutoDispose);

} // namespace kelu::workout
