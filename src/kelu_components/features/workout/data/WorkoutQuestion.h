#pragma once

#include "kelu_components/features/workout/data/QuestionAnswer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// One question of the session builder. The builder makes these; the reader exists for round
// trips and is strict about every member.
class WorkoutQuestion {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string question{};
        std::vector<QuestionAnswer> answers{}; // display order
        bool expanded = false;
        bool multipleChoice = false;
        std::string type{}; // the tile title
        std::string icon{}; // asset path
        std::string answersSelected{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> question{};
        std::optional<std::vector<QuestionAnswer>> answers{};
        std::optional<bool> expanded{};
        std::optional<bool> multipleChoice{};
        std::optional<std::string> type{};
        std::optional<std::string> icon{};
        std::optional<std::string> answersSelected{};
    };

    WorkoutQuestion() = default;
    explicit WorkoutQuestion(Fields fields)
        : m_fields(std::move(fields)) {}

    static WorkoutQuestion fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    WorkoutQuestion copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& question() const { return m_fields.question; }
    const std::vector<QuestionAnswer>& answers() const { return m_fields.answers; }
    bool expanded() const { return m_fields.expanded; }
    bool multipleChoice() const { return m_fields.multipleChoice; }
    const std::string& type() const { return m_fields.type; }
    const std::string& icon() const { return m_fields.icon; }
    const std::string& answersSelected() const { return m_fields.answersSelected; }

    bool operator==(const WorkoutQuestion&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::WorkoutQuestion> {
    std::size_t operator()(const kelu::workout::WorkoutQuestion& value) const noexcept;
};
