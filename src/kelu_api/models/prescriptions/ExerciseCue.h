#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::prescriptions {

// A coaching line shown with a prescribed exercise.
class ExerciseCue {
public:
    struct Fields {
        std::int64_t id = 0;
        std::int64_t exerciseId = 0;
        std::string label{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::int64_t> exerciseId{};
        std::optional<std::string> label{};
    };

    ExerciseCue() = default;
    explicit ExerciseCue(Fields fields)
        : m_fields(std::move(fields)) {}

    static ExerciseCue fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    ExerciseCue copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    std::int64_t exerciseId() const { return m_fields.exerciseId; }
    const std::string& label() const { return m_fields.label; }

    bool operator==(const ExerciseCue&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::prescriptions

template<>
struct std::hash<kelu::prescriptions::ExerciseCue> {
    std::size_t operator()(const kelu::prescriptions::ExerciseCue& value) const noexcept;
};
