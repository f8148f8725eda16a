#pragma once

#include "assessments_repository/AssessmentInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments_repository {

// One group of the assessment catalogue as the screens list it (the service's category record
// is assessments::AssessmentCategory).
class AssessmentCategory {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string name{};
        std::int64_t order = 0;
        std::vector<AssessmentInfo> assessmentInfos{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> name{};
        std::optional<std::int64_t> order{};
        std::optional<std::vector<AssessmentInfo>> assessmentInfos{};
    };

    AssessmentCategory() = default;
    explicit AssessmentCategory(Fields fields)
        : m_fields(std::move(fields)) {}

    AssessmentCategory copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& name() const { return m_fields.name; }
    std::int64_t order() const { return m_fields.order; }
    const std::vector<AssessmentInfo>& assessmentInfos() const { return m_fields.assessmentInfos; }

    bool operator==(const AssessmentCategory&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessments_repository

template<>
struct std::hash<kelu::assessments_repository::AssessmentCategory> {
    std::size_t
    operator()(const kelu::assessments_repository::AssessmentCategory& value) const noexcept;
};
