#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::assessments {

// One answer an assessment offers.
class AvailableAssessmentValue {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string description{};
        std::int64_t assessmentId = 0;
        std::string value{};
        std::string assessmentValueImage{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> description{};
        std::optional<std::int64_t> assessmentId{};
        std::optional<std::string> value{};
        std::optional<std::string> assessmentValueImage{};
    };

    AvailableAssessmentValue() = default;
    explicit AvailableAssessmentValue(Fields fields)
        : m_fields(std::move(fields)) {}

    static AvailableAssessmentValue fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    AvailableAssessmentValue copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& description() const { return m_fields.description; }
    std::int64_t assessmentId() const { return m_fields.assessmentId; }
    const std::string& value() const { return m_fields.value; }
    const std::string& assessmentValueImage() const { return m_fields.assessmentValueImage; }

    bool operator==(const AvailableAssessmentValue&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessments

template<>
struct std::hash<kelu::assessments::AvailableAssessmentValue> {
    std::size_t operator()(const kelu::assessments::AvailableAssessmentValue& value) const noexcept;
};
