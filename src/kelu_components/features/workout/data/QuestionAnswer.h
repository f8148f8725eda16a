#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

// One answer of a session-builder question. The builder makes these; the reader exists for
// round trips and is strict about every member.
class QuestionAnswer {
public:
    struct Fields {
        std::int64_t id = 0; // position in its list, or the equipment id
        std::int64_t questionId = 0;
        std::string description{};
        std::string value{};
        bool selected = false;

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::int64_t> questionId{};
        std::optional<std::string> description{};
        std::optional<std::string> value{};
        std::optional<bool> selected{};
    };

    QuestionAnswer() = default;
    explicit QuestionAnswer(Fields fields)
        : m_fields(std::move(fields)) {}

    static QuestionAnswer fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    QuestionAnswer copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    std::int64_t questionId() const { return m_fields.questionId; }
    const std::string& description() const { return m_fields.description; }
    const std::string& value() const { return m_fields.value; }
    bool selected() const { return m_fields.selected; }

    bool operator==(const QuestionAnswer&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::workout

template<>
struct std::hash<kelu::workout::QuestionAnswer> {
    std::size_t operator()(const kelu::workout::QuestionAnswer& value) const noexcept;
};
