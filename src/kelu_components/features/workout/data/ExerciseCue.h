#pragma once

#include <QDateTime>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

// A coaching cue of a workout exercise (unlike the prescription cue it carries its dates).
class ExerciseCue {
public:
    struct Fields {
        std::int64_t id = 0;
        std::int64_t exerciseId = 0;
        std::string label{};
        QDateTime createdAt{}; // UTC
        QDateTime updatedAt{}; // UTC

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::int64_t> exerciseId{};
        std::optional<std::string> label{};
        std::optional<QDateTime> createdAt{};
        std::optional<QDateTime> updatedAt{};
    };

    ExerciseCue() = default;
    explicit ExerciseCue(Fields fields)
        : m_fields(std::move(fields)) {}

    static ExerciseCue fromJson(const nlohmann::json& json);
    // Date-times as UTC ISO 8601 with milliseconds ("2024-03-05T08:09:10.000Z").
    nlohmann::ordered_json toJson() const;
    ExerciseCue copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    std::int64_t exerciseId() const { return m_fields.exerciseId; }
    const std::string& label() const { return m_fields.label; }
    const QDateTime& createdAt() const { return m_fields.createdAt; }
    const QDateTime& updatedAt() const { return m_fields.updatedAt; }

    bool operator==(const ExerciseCue&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::ExerciseCue> {
    std::size_t operator()(const kelu::workout::ExerciseCue& value) const noexcept;
};
