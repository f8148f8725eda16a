#pragma once

#include "kelu_api/models/assessments/AssessmentSerie.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments {

// A category of the catalogue as the service sends it (the repository groups the catalogue into
// a category record of its own).
class AssessmentCategory {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string name{};
        std::int64_t order = 0;
        std::vector<AssessmentSerie> assessmentSeries{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> name{};
        std::optional<std::int64_t> order{};
        std::optional<std::vector<AssessmentSerie>> assessmentSeries{};
    };

    AssessmentCategory() = default;
    explicit AssessmentCategory(Fields fields)
        : m_fields(std::move(fields)) {}

    static AssessmentCategory fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    AssessmentCategory copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& name() const { return m_fields.name; }
    std::int64_t order() const { return m_fields.order; }
    const std::vector<AssessmentSerie>& assessmentSeries() const {
        return m_fields.assessmentSeries;
    }

    bool operator==(const AssessmentCategory&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessments

template<>
struct std::hash<kelu::assessments::AssessmentCategory> {
    std::size_t operator()(const kelu::assessments::AssessmentCategory& value) const noexcept;
};
