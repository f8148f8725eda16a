#pragma once

#include "kelu_api/models/assessments/AssessmentType.h"
#include "kelu_api/models/assessments/AvailableAssessmentValue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments {

// One movement assessment as the service describes it. `hasUserData` is not part of the wire
// form: it is false after reading and set by the repository when the user has answered.
class Assessment {
public:
    struct Fields {
        std::int64_t id = 0;
        std::int64_t partnerId = 0;
        std::string label{};
        std::string assessmentThumbnail{};
        std::string assessmentVideo{};
        AssessmentType assessmentType = AssessmentType::dropdown;
        std::optional<std::int64_t> assessmentSeriesId{};
        std::optional<std::int64_t> assessmentCategoryId{};
        std::vector<std::string> cues{};
        std::string description{};
        std::vector<AvailableAssessmentValue> availableAssessmentValues{};
        bool isBilateral = false;
        bool hasUserData = false;
        std::string assessmentQuestion{};
        std::string answeringDirections{};
        std::int64_t subAssessmentOrder = 0;
        std::optional<std::int64_t> primaryAssessmentId{};

        bool operator==(const Fields&) const = default;
    };
    // Fields to replace in copyWith; unset members keep the record's value. An optional field
    // is cleared with an engaged empty value: `.assessmentSeriesId = std::optional<int64_t>{}`.
    struct Changes {
        std::optional<std::int64_t> id{};
        std::optional<std::int64_t> partnerId{};
        std::optional<std::string> label{};
        std::optional<std::string> assessmentThumbnail{};
        std::optional<std::string> assessmentVideo{};
        std::optional<AssessmentType> assessmentType{};
        std::optional<std::optional<std::int64_t>> assessmentSeriesId{};
        std::optional<std::optional<std::int64_t>> assessmentCategoryId{};
        std::optional<std::vector<std::string>> cues{};
        std::optional<std::string> description{};
        std::optional<std::vector<AvailableAssessmentValue>> availableAssessmentValues{};
        std::optional<bool> isBilateral{};
        std::optional<bool> hasUserData{};
        std::optional<std::string> assessmentQuestion{};
        std::optional<std::string> answeringDirections{};
        std::optional<std::int64_t> subAssessmentOrder{};
        std::optional<std::optional<std::int64_t>> primaryAssessmentId{};
    };

    Assessment() = default;
    explicit Assessment(Fields fields)
        : m_fields(std::move(fields)) {}

    static Assessment fromJson(const nlohmann::json& json);
    // Every member but `hasUserData`; unset optionals as null.
    nlohmann::ordered_json toJson() const;
    Assessment copyWith(Changes changes) const;

    std::int64_t id() const { return m_fields.id; }
    std::int64_t partnerId() const { return m_fields.partnerId; }
    const std::string& label() const { return m_fields.label; }
    const std::string& assessmentThumbnail() const { return m_fields.assessmentThumbnail; }
    const std::string& assessmentVideo() const { return m_fields.assessmentVideo; }
    AssessmentType assessmentType() const { return m_fields.assessmentType; }
    std::optional<std::int64_t> assessmentSeriesId() const { return m_fields.assessmentSeriesId; }
    std::optional<std::int64_t> assessmentCategoryId() const {
        return m_fields.assessmentCategoryId;
    }
    const std::vector<std::string>& cues() const { return m_fields.cues; }
    const std::string& description() const { return m_fields.description; }
    const std::vector<AvailableAssessmentValue>& availableAssessmentValues() const {
        return m_fields.availableAssessmentValues;
    }
    bool isBilateral() const { return m_fields.isBilateral; }
    bool hasUserData() const { return m_fields.hasUserData; }
    const std::string& assessmentQuestion() const { return m_fields.assessmentQuestion; }
    const std::string& answeringDirections() const { return m_fields.answeringDirections; }
    std::int64_t subAssessmentOrder() const { return m_fields.subAssessmentOrder; }
    std::optional<std::int64_t> primaryAssessmentId() const { return m_fields.primaryAssessmentId; }

    bool operator==(const Assessment&) const = default;

private:
    Fields m_fields;
};

} // namespace kelu::assessments

template<>
struct std::hash<kelu::assessments::Assessment> {
    std::size_t operator()(const kelu::assessments::Assessment& value) const noexcept;
};
