#pragma once

#include "kelu_components/features/workout/data/WorkoutTemplateBody.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace kelu::workout {

// A workout generated for one user.
class Workout {
public:
    struct Fields {
        std::int64_t id = 0;
        WorkoutTemplateBody workoutTemplateBody{};
        std::int64_t partnerId = 0;
        QDateTime createdAt{}; // UTC
        QDateTime updatedAt{}; // UTC

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<WorkoutTemplateBody> workoutTemplateBody{};
        std::optional<std::int64_t> partnerId{};
        std::optional<QDateTime> createdAt{};
        std::optional<QDateTime> updatedAt{};
    };

    Workout() = default;
    explicit Workout(Fields fields)
        : m_fields(std::move(fields)) {}

    static Workout fromJson(const nlohmann::json& json);
    // Date-times as UTC ISO 8601 with milliseconds ("2024-03-05T08:09:10.000Z").
    nlohmann::ordered_json toJson() const;
    Workout copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const WorkoutTemplateBody& workoutTemplateBody() const { return m_fields.workoutTemplateBody; }
    std::int64_t partnerId() const { return m_fields.partnerId; }
    const QDateTime& createdAt() const { return m_fields.createdAt; }
    const QDateTime& updatedAt() const { return m_fields.updatedAt; }

    bool operator==(const Workout&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::Workout> {
    std::size_t operator()(const kelu::workout::Workout& value) const noexcept;
};
