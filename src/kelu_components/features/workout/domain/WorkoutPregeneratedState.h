#pragma once

#include "kelu_components/features/workout/data/WorkoutCategory.h"
#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include <optional>
#include <vector>

namespace kelu::workout {

// What the pre-made sessions page lists: the recommended templates, the host's categories that
// matched at least one template, and the full list (empty when the host defined categories).
class WorkoutPregeneratedState {
public:
    struct Fields {
        std::vector<WorkoutTemplate> recommendedWorkouts{};
        std::vector<WorkoutCategory> categoriesWithWorkouts{};
        std::vector<WorkoutTemplate> workouts{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the state's value.
    struct Changes {
        std::optional<std::vector<WorkoutTemplate>> recommendedWorkouts{};
        std::optional<std::vector<WorkoutCategory>> categoriesWithWorkouts{};
        std::optional<std::vector<WorkoutTemplate>> workouts{};
    };

    WorkoutPregeneratedState() = default;
    explicit WorkoutPregeneratedState(Fields fields)
        : m_fields(std::move(fields)) {}

    WorkoutPregeneratedState copyWith(Changes changes) const;

    const std::vector<WorkoutTemplate>& recommendedWorkouts() const {
        return m_fields.recommendedWorkouts;
    }
    const std::vector<WorkoutCategory>& categoriesWithWorkouts() const {
        return m_fields.categoriesWithWorkouts;
    }
    const std::vector<WorkoutTemplate>& workouts() const { return m_fields.workouts; }

    bool operator==(const WorkoutPregeneratedState&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout
