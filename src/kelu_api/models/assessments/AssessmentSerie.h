#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::assessments {

// A named series of assessments.
class AssessmentSerie {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string name{};
        std::int64_t order = 0;
        std::string description{};
        std::string thumbnailUrl{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> name{};
        std::optional<std::int64_t> order{};
        std::optional<std::string> description{};
        std::optional<std::string> thumbnailUrl{};
    };

    AssessmentSerie() = default;
    explicit AssessmentSerie(Fields fields)
        : m_fields(std::move(fields)) {}

    static AssessmentSerie fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    AssessmentSerie copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& name() const { return m_fields.name; }
    std::int64_t order() const { return m_fields.order; }
    const std::string& description() const { return m_fields.description; }
    const std::string& thumbnailUrl() const { return m_fields.thumbnailUrl; }

    bool operator==(const AssessmentSerie&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessments

template<>
struct std::hash<kelu::assessments::AssessmentSerie> {
    std::size_t operator()(const kelu::assessments::AssessmentSerie& value) const noexcept;
};
