/*
 * Keeps one of four cases in a variant, so a state carries the data of its own case and none of
 * the others. A state is made by a static factory and read either through when(), which picks a
 * handler by kind(), or through the accessors that give a pointer or null. The cases hold their
 * data by value, so a state does not depend on the object that made it.
 */
#pragma once

#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/features/workout/data/WorkoutBlock.h"
#include "kelu_components/features/workout/data/WorkoutExercise.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace kelu::workout {

// What a running session shows now: the phase before a block, the count-down before an entry,
// the entry itself, or the end. Compared by case and by every field of the case.
class WorkoutSessionState {
public:
    // A field added to a case must also be added to its factory and to its call in when(), which
    // changes the signature of the handlers; the defaulted comparison picks it up by itself.
    struct ShowPhase {
        std::int64_t seconds = 0;
        std::int64_t currentBlock = 0; // 1-based
        std::int64_t totalBlocks = 0;
        WorkoutBlock block{};

        bool operator==(const ShowPhase&) const = default;
    };
    struct ComingUp {
        std::int64_t seconds = 0;
        WorkoutExercise workoutExercise{};
        Workout workout{};
        std::int64_t currentNumberExercise = 0;
        std::int64_t totalExercises = 0;

        bool operator==(const ComingUp&) const = default;
    };
    struct ShowExercise {
        WorkoutExercise workoutExercise{};
        Workout workout{};
        std::int64_t movesToGo = 0;
        std::int64_t currentNumberExercise = 0;
        std::int64_t totalExercises = 0;
        std::string currentBlocName{};

        bool operator==(const ShowExercise&) const = default;
    };
    struct SessionComplete {
        std::int64_t seconds = 0;
        Workout workout{};
        std::int64_t totalExercises = 0;

        bool operator==(const SessionComplete&) const = default;
    };

    // Must keep the order of the alternatives in Value, because kind() casts the variant's index:
    // ShowExercise is 2 in both lists. If only one list were reordered, when() would ask std::get
    // for the wrong alternative and throw std::bad_variant_access.
    enum class Case { ShowPhase, ComingUp, ShowExercise, SessionComplete };

    static WorkoutSessionState showPhase(std::int64_t seconds, std::int64_t currentBlock,
                                         std::int64_t totalBlocks, WorkoutBlock block);
    static WorkoutSessionState comingUp(std::int64_t seconds, WorkoutExercise workoutExercise,
                                        Workout workout, std::int64_t currentNumberExercise,
                                        std::int64_t totalExercises);
    static WorkoutSessionState showExercise(WorkoutExercise workoutExercise, Workout workout,
                                            std::int64_t movesToGo,
                                            std::int64_t currentNumberExercise,
                                            std::int64_t totalExercises,
                                            std::string currentBlocName);
    static WorkoutSessionState sessionComplete(std::int64_t seconds, Workout workout,
                                               std::int64_t totalExercises);

    // A variant left without a value by an assignment that threw matches no Case; when() then
    // reaches its last std::get, which throws.
    Case kind() const { return static_cast<Case>(m_value.index()); }

    // One handler per case, each given the case's fields in declaration order.
    template<class OnComingUp, class OnSessionComplete, class OnShowExercise, class OnShowPhase>
    decltype(auto) when(OnComingUp&& comingUp, OnSessionComplete&& sessionComplete,
                        OnShowExercise&& showExercise, OnShowPhase&& showPhase) const {
        // The handlers come in the order coming-up, complete, exercise, phase, which is not the
        // order of Case. They must all return exactly the same type, since decltype(auto) is
        // deduced from four return statements: one handler giving int and another std::int64_t
        // does not compile. The arguments refer into this state, so a handler that keeps one
        // beyond the state's life must copy it.
        switch (kind()) {
        case Case::ComingUp: {
            const ComingUp& s = std::get<ComingUp>(m_value);
            return comingUp(s.seconds, s.workoutExercise, s.workout, s.currentNumberExercise,
                            s.totalExercises);
        }
        case Case::SessionComplete: {
            const SessionComplete& s = std::get<SessionComplete>(m_value);
            return sessionComplete(s.seconds, s.workout, s.totalExercises);
        }
        case Case::ShowExercise: {
            const ShowExercise& s = std::get<ShowExercise>(m_value);
            return showExercise(s.workoutExercise, s.workout, s.movesToGo, s.currentNumberExercise,
                                s.totalExercises, s.currentBlocName);
        }
        // This case returns after the switch, so a value outside the enum also ends in a return or
        // a throw instead of running off the end of the function.
        case Case::ShowPhase:
            break;
        }
        const ShowPhase& s = std::get<ShowPhase>(m_value);
        return showPhase(s.seconds, s.currentBlock, s.totalBlocks, s.block);
    }

    // The case's fields; null when the state is another case.
    const ShowPhase* asShowPhase() const { return std::get_if<ShowPhase>(&m_value); }
    const ComingUp* asComingUp() const { return std::get_if<ComingUp>(&m_value); }
    const ShowExercise* asShowExercise() const { return std::get_if<ShowExercise>(&m_value); }
    const SessionComplete* asSessionComplete() const {
        return std::get_if<SessionComplete>(&m_value);
    }

    bool operator==(const WorkoutSessionState&) const = default;

private:
    using Value = std::variant<ShowPhase, ComingUp, ShowExercise, SessionComplete>;
    // The factories pass a case struct, which converts to Value by its type; this works because
    // the four alternatives are distinct types.
    explicit WorkoutSessionState(Value value)
        : m_value(std::move(value)) {}

    Value m_value;
};

} // namespace kelu::workout
