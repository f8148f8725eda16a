#pragma once

#include "kelu_api/models/assessments/AssessmentCategory.h"
#include "kelu_api/models/assessments/AssessmentSerie.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace kelu::assessments {

// The structure of the assessment catalogue: its series and its categories.
class AssessmentsDimensions {
public:
    struct Fields {
        std::vector<AssessmentSerie> assessmentSeries{};
        std::vector<AssessmentCategory> assessmentCategories{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::vector<AssessmentSerie>> assessmentSeries{};
        std::optional<std::vector<AssessmentCategory>> assessmentCategories{};
    };

    AssessmentsDimensions() = default;
    explicit AssessmentsDimensions(Fields fields)
        : m_fields(std::move(fields)) {}

    static AssessmentsDimensions fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
    AssessmentsDimensions copyWith(Changes changes) const;

    const std::vector<AssessmentSerie>& assessmentSeries() const {
        return m_fields.assessmentSeries;
    }
    const std::vector<AssessmentCategory>& assessmentCategories() const {
        return m_fields.assessmentCategories;
    }

    bool operator==(const AssessmentsDimensions&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessments

template<>
struct std::hash<kelu::assessments::AssessmentsDimensions> {
    std::size_t operator()(const kelu::assessments::AssessmentsDimensions& value) const noexcept;
};
