#pragma once

#include "kelu_components/features/workout/data/WorkoutBlock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// The content of a generated workout.
class WorkoutTemplateBody {
public:
    struct Fields {
        std::string workoutName{};
        std::vector<WorkoutBlock> workoutBlocks{};
        std::int64_t workoutDuration = 0; // minutes
        std::string workoutModality{};
        std::string workoutDescription{};
        std::string workoutAreaOfBody{};
        std::vector<std::string> requiredEquipmentLabels{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::string> workoutName{};
        std::optional<std::vector<WorkoutBlock>> workoutBlocks{};
        std::optional<std::int64_t> workoutDuration{};
        std::optional<std::string> workoutModality{};
        std::optional<std::string> workoutDescription{};
        std::optional<std::string> workoutAreaOfBody{};
        std::optional<std::vector<std::string>> requiredEquipmentLabels{};
    };

    WorkoutTemplateBody() = default;
    explicit WorkoutTemplateBody(Fields fields)
        : m_fields(std::move(fields)) {}

    static WorkoutTemplateBody fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    WorkoutTemplateBody copyWith(Changes changes) const;

    const std::string& workoutName() const { return m_fields.workoutName; }
    const std::vector<WorkoutBlock>& workoutBlocks() const { return m_fields.workoutBlocks; }
    std::int64_t workoutDuration() const { return m_fields.workoutDuration; }
    const std::string& workoutModality() const { return m_fields.workoutModality; }
    const std::string& workoutDescription() const { return m_fields.workoutDescription; }
    const std::string& workoutAreaOfBody() const { return m_fields.workoutAreaOfBody; }
    const std::vector<std::string>& requiredEquipmentLabels() const {
        return m_fields.requiredEquipmentLabels;
    }

    bool operator==(const WorkoutTemplateBody&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::WorkoutTemplateBody> {
    std::size_t operator()(const kelu::workout::WorkoutTemplateBody& value) const noexcept;
};
