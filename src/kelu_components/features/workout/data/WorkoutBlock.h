#pragma once

#include "kelu_components/features/workout/data/WorkoutExercise.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// A phase of a workout: its exercise list, run `numberOfRepetitions` times in a row. On the wire
// the list is "exercises".
class WorkoutBlock {
public:
    struct Fields {
        std::vector<WorkoutExercise> workoutExercises{};
        std::string blockName{};
        std::int64_t numberOfRepetitions = 0;
        std::string blockDescription{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::vector<WorkoutExercise>> workoutExercises{};
        std::optional<std::string> blockName{};
        std::optional<std::int64_t> numberOfRepetitions{};
        std::optional<std::string> blockDescription{};
    };

    WorkoutBlock() = default;
    explicit WorkoutBlock(Fields fields)
        : m_fields(std::move(fields)) {}

    static WorkoutBlock fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    WorkoutBlock copyWith(Changes changes) const;

    const std::vector<WorkoutExercise>& workoutExercises() const {
        return m_fields.workoutExercises;
    }
    const std::string& blockName() const { return m_fields.blockName; }
    std::int64_t numberOfRepetitions() const { return m_fields.numberOfRepetitions; }
    const std::string& blockDescription() const { return m_fields.blockDescription; }

    bool operator==(const WorkoutBlock&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::WorkoutBlock> {
    std::size_t operator()(const kelu::workout::WorkoutBlock& value) const noexcept;
};
