#pragma once

#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// A named group of pre-made workouts, defined by the host in its launch message.
class WorkoutCategory {
public:
    struct Fields {
        std::string name{};
        std::vector<std::string> tags{};
        std::vector<WorkoutTemplate> workoutTemplates{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::string> name{};
        std::optional<std::vector<std::string>> tags{};
        std::optional<std::vector<WorkoutTemplate>> workoutTemplates{};
    };

    WorkoutCategory() = default;
    explicit WorkoutCategory(Fields fields)
        : m_fields(std::move(fields)) {}

    static WorkoutCategory fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    WorkoutCategory copyWith(Changes changes) const;

    const std::string& name() const { return m_fields.name; }
    const std::vector<std::string>& tags() const { return m_fields.tags; }
    const std::vector<WorkoutTemplate>& workoutTemplates() const {
        return m_fields.workoutTemplates;
    }

    bool operator==(const WorkoutCategory&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::WorkoutCategory> {
    std::size_t operator()(const kelu::workout::WorkoutCategory& value) const noexcept;
};
