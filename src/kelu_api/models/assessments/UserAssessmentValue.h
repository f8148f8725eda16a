#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::assessments {

// An answer the user gave earlier: `value` for a one-sided assessment, `leftValue` and
// `rightValue` for a two-sided one.
class UserAssessmentValue {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string userId{};
        std::int64_t keluUserId = 0;
        std::int64_t partnerId = 0;
        std::int64_t assessmentId = 0;
        std::optional<std::string> value{};
        std::optional<std::string> leftValue{};
        std::optional<std::string> rightValue{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value. An optional field
    // is cleared with an engaged empty value: `.value = std::optional<std::string>{}`.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> userId{};
        std::optional<std::int64_t> keluUserId{};
        std::optional<std::int64_t> partnerId{};
        std::optional<std::int64_t> assessmentId{};
        std::optional<std::optional<std::string>> value{};
        std::optional<std::optional<std::string>> leftValue{};
        std::optional<std::optional<std::string>> rightValue{};
    };

    UserAssessmentValue() = default;
    explicit UserAssessmentValue(Fields fields)
        : m_fields(std::move(fields)) {}

    static UserAssessmentValue fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    UserAssessmentValue copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& userId() const { return m_fields.userId; }
    std::int64_t keluUserId() const { return m_fields.keluUserId; }
    std::int64_t partnerId() const { return m_fields.partnerId; }
    std::int64_t assessmentId() const { return m_fields.assessmentId; }
    const std::optional<std::string>& value() const { return m_fields.value; }
    const std::optional<std::string>& leftValue() const { return m_fields.leftValue; }
    const std::optional<std::string>& rightValue() const { return m_fields.rightValue; }

    bool operator==(const UserAssessmentValue&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessments

template<>
struct std::hash<kelu::assessments::UserAssessmentValue> {
    std::size_t operator()(const kelu::assessments::UserAssessmentValue& value) const noexcept;
};
