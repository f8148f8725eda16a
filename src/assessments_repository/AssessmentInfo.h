#pragma once

#include "kelu_api/models/assessments/Assessment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments_repository {

// One entry of the assessment catalogue: a series (serieId set, with its assessments) or a
// single assessment (assessmentId set, no assessments). Equality leaves `assessments` out.
class AssessmentInfo {
public:
    struct Fields {
        std::int64_t id = 0;
        std::string name{};
        std::int64_t order = 0;
        std::string description{};
        std::string thumbnailUrl{};
        bool isComplete = false;
        std::optional<std::int64_t> serieId{};
        std::optional<std::int64_t> assessmentId{};
        std::vector<assessments::Assessment> assessments{};
    };
    // Fields to replace in copyWith; unset members keep the record's value. An optional field
    // is cleared with an engaged empty value: `.serieId = std::optional<int64_t>{}`.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::string> name{};
        std::optional<std::int64_t> order{};
        std::optional<std::string> description{};
        std::optional<std::string> thumbnailUrl{};
        std::optional<bool> isComplete{};
        std::optional<std::optional<std::int64_t>> serieId{};
        std::optional<std::optional<std::int64_t>> assessmentId{};
        std::optional<std::vector<assessments::Assessment>> assessments{};
    };

    AssessmentInfo() = default;
    explicit AssessmentInfo(Fields fields)
        : m_fields(std::move(fields)) {}

    // The entry of one assessment that belongs to no series in the catalogue.
    static AssessmentInfo single(const assessments::Assessment& assessment);

    AssessmentInfo copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    const std::string& name() const { return m_fields.name; }
    std::int64_t order() const { return m_fields.order; }
    const std::string& description() const { return m_fields.description; }
    const std::string& thumbnailUrl() const { return m_fields.thumbnailUrl; }
    bool isComplete() const { return m_fields.isComplete; }
    std::optional<std::int64_t> serieId() const { return m_fields.serieId; }
    std::optional<std::int64_t> assessmentId() const { return m_fields.assessmentId; }
    const std::vector<assessments::Assessment>& assessments() const { return m_fields.assessments; }

    bool operator==(const AssessmentInfo& other) const;

private:
    Fields m_fields;
};

} // namespace kelu::assessments_repository

template<>
struct std::hash<kelu::assessments_repository::AssessmentInfo> {
    std::size_t
    operator()(const kelu::assessments_repository::AssessmentInfo& value) const noexcept;
};
