/*
 * Each factory packs its arguments into the struct of one case and hands it to the private
 * constructor, which keeps it in the variant. The structs are filled by position, so the order
 * inside the braces must follow the order of the fields in the header.
 */
#include "kelu_components/features/workout/domain/WorkoutSessionState.h"

namespace kelu::workout {

WorkoutSessionState WorkoutSessionState::showPhase(std::int64_t seconds, std::int64_t currentBlock,
                                                   std::int64_t totalBlocks, WorkoutBlock block) {
    // Three of these fields are plain std::int64_t, so swapping currentBlock and totalBlocks would
    // still compile and turn block 1 of 3 into block 3 of 1.
    return WorkoutSessionState(ShowPhase{seconds, currentBlock, totalBlocks, std::move(block)});
}

WorkoutSessionState WorkoutSessionState::comingUp(std::int64_t seconds,
                                                  WorkoutExercise workoutExercise, Workout workout,
                                                  std::int64_t currentNumberExercise,
                                                  std::int64_t totalExercises) {
    return WorkoutSessionState(ComingUp{seconds, std::move(workoutExercise), std::move(workout),
                                        currentNumberExercise, totalExercises});
}

WorkoutSessionState WorkoutSessionState::showExercise(WorkoutExercise workoutExercise,
                                                      Workout workout, std::int64_t movesToGo,
                                                      std::int64_t currentNumberExercise,
                                                      std::int64_t totalExercises,
                                                      std::string currentBlocName) {
    // Three counts of one type stand side by side here: movesToGo, then currentNumberExercise,
    // then totalExercises. The compiler cannot notice a swap.
    return WorkoutSessionState(ShowExercise{std::move(workoutExercise), std::move(workout),
                                            movesToGo, currentNumberExercise, totalExercises,
                                            std::move(currentBlocName)});
}

WorkoutSessionState WorkoutSessionState::sessionComplete(std::int64_t seconds, Workout workout,
                                                         std::int64_t totalExercises) {
    return WorkoutSessionState(SessionComplete{seconds, std::move(workout), totalExercises});
}

} // namespace kelu::workout
