#pragma once

#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/features/workout/data/WorkoutBlock.h"
#include "kelu_components/features/workout/data/WorkoutExercise.h"
#include "kelu_components/features/workout/domain/WorkoutSessionState.h"
#include "kelu_components/state/NotifierProvider.h"

#include <cstdint>
#include <vector>

namespace kelu::workout {

// Runs one session of the loaded workout: its blocks flattened into entries (each repetition of
// a block gives its own entries), the position in them, and one state at a time. Holds no timers;
// the screens call it when a count-down ends or the user moves. Blocks are found by name, so two
// blocks of one name act as one.
//
// A workout that flattens to nothing has no first entry to show: building then fails, and the
// session page shows its error screen. So does one that would flatten to more than kMaxEntries
// (repetitions and exercises come from the service; no real workout comes near it).
class WorkoutSessionController : public state::Notifier<WorkoutSessionState> {
public:
    static constexpr std::int64_t kMaxEntries = 10'000;

    // The length of the flat sequence of `workout`; any count above kMaxEntries reads as
    // kMaxEntries + 1.
    static std::int64_t entryCount(const Workout& workout);

    // Reads the loaded workout once (later changes of the loader leave a running session alone)
    // and returns the phase of block 1.
    WorkoutSessionState build() override;

    // Flattens the workout's blocks and puts the position on the first entry; an empty
    // sequence, or one longer than kMaxEntries, sets nothing.
    void setWorkoutExcercices();
    void showPhase();
    void showComingUp();
    void showExercise();
    // The end of the session: the only place that counts a completed workout.
    void showSuccess();
    // One entry on; a phase when it starts another block, else its coming-up. Nothing on the
    // last entry.
    void setNextExercise();
    // One entry back, straight to its exercise (never a phase). Nothing on the first entry.
    void setPreviousExercise();

    std::int64_t delay() const { return m_delay; }
    const Workout& workout() const { return m_workout; }
    std::int64_t totalExercises() const { return m_totalExercises; }
    const std::vector<WorkoutExercise>& workoutExercises() const { return m_workoutExercises; }
    std::int64_t currentExerciseIndex() const { return m_currentExerciseIndex; }
    std::int64_t currentNumberBlock() const { return m_currentNumberBlock; }
    std::int64_t currentNumberExercise() const { return m_currentNumberExercise; }
    std::int64_t movesToGo() const { return m_movesToGo; }
    std::int64_t totalBlocks() const { return m_totalBlocks; }
    const WorkoutExercise& currentExercise() const { return m_currentExercise; }
    const WorkoutBlock& currentWorkoutBloc() const { return m_currentWorkoutBloc; }

private:
    // Points the block fields at the first block named like the current entry.
    void findCurrentBlock();

    std::int64_t m_delay = 5;
    Workout m_workout;
    std::int64_t m_totalExercises = 0;
    std::vector<WorkoutExercise> m_workoutExercises;
    std::int64_t m_currentExerciseIndex = 0;
    std::int64_t m_currentNumberBlock = 0;
    std::int64_t m_currentNumberExercise = 0;
    std::int64_t m_movesToGo = 0;
    std::int64_t m_totalBlocks = 0;
    WorkoutExercise m_currentExercise;
    WorkoutBlock m_currentWorkoutBloc;
};

// Created when the session page first watches it, discarded when it leaves: every visit starts
// at phase 1.
extern const state::NotifierProvider<WorkoutSessionController> workoutSessionControllerProvider;

} // namespace kelu::workout
