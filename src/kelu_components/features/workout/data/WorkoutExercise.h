#pragma once

#include "kelu_components/features/workout/data/ExerciseData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

// One exercise as prescribed inside a block. "exercise_id" may arrive as a number or as decimal
// text and is written back as text. `blockName` stays unset unless the service sends one; the
// session copies it in from the enclosing block.
class WorkoutExercise {
public:
    struct Fields {
        std::int64_t reps = 0;
        std::int64_t rest = 0;
        std::int64_t sets = 0;
        std::int64_t duration = 0; // seconds
        bool isAmrap = false;
        bool isTimed = false;
        std::int64_t exerciseId = 0;
        std::string exerciseType{};
        ExerciseData exerciseData{};
        std::optional<std::string> blockName{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value. An optional field
    // is cleared with an engaged empty value: `.blockName = std::optional<std::string>{}`.
    struct Changes {
        std::optional<std::int64_t> reps{};
        std::optional<std::int64_t> rest{};
        std::optional<std::int64_t> sets{};
        std::optional<std::int64_t> duration{};
        std::optional<bool> isAmrap{};
        std::optional<bool> isTimed{};
        std::optional<std::int64_t> exerciseId{};
        std::optional<std::string> exerciseType{};
        std::optional<ExerciseData> exerciseData{};
        std::optional<std::optional<std::string>> blockName{};
    };

    WorkoutExercise() = default;
    explicit WorkoutExercise(Fields fields)
        : m_fields(std::move(fields)) {}

    static WorkoutExercise fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    WorkoutExercise copyWith(Changes changes) const;

    std::int64_t reps() const { return m_fields.reps; }
    std::int64_t rest() const { return m_fields.rest; }
    std::int64_t sets() const { return m_fields.sets; }
    std::int64_t duration() const { return m_fields.duration; }
    bool isAmrap() const { return m_fields.isAmrap; }
    bool isTimed() const { return m_fields.isTimed; }
    std::int64_t exerciseId() const { return m_fields.exerciseId; }
    const std::string& exerciseType() const { return m_fields.exerciseType; }
    const ExerciseData& exerciseData() const { return m_fields.exerciseData; }
    const std::optional<std::string>& blockName() const { return m_fields.blockName; }

    bool operator==(const WorkoutExercise&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::WorkoutExercise> {
    std::size_t operator()(const kelu::workout::WorkoutExercise& value) const noexcept;
};
