/*
 * Declares an assessment record through one field list, from which the Record.h macros generate
 * the members, accessors, comparison, hash and JSON declarations. Assessment.cpp expands the same
 * list into the reader and writer, so a changed row changes all of them together.
 */
#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/assessments/AssessmentType.h"
#include "kelu_api/models/assessments/AvailableAssessmentValue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::assessments {

// A missing "cues" throws, while an empty array is accepted. A missing "assessment_video" reads as
// "" and is written back as "", so absent and empty cannot be told apart after reading.
// hasUserData is Local, not LocalUncompared, so two assessments that differ only in it are
// unequal.
#define KELU_ASSESSMENT_FIELDS(F)                                                                  \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::int64_t, partnerId, "partner_id", Required)                                             \
    F(std::string, label, "label", Required)                                                       \
    F(std::string, assessmentThumbnail, "assessment_thumbnail", Defaulted)                         \
    F(std::string, assessmentVideo, "assessment_video", Defaulted)                                 \
    F(AssessmentType, assessmentType, "assessment_type", RequiredText<&assessmentTypeFromText>)    \
    F(std::optional<std::int64_t>, assessmentSeriesId, "assessment_series_id", Optional)           \
    F(std::optional<std::int64_t>, assessmentCategoryId, "assessment_category_id", Optional)       \
    F(std::vector<std::string>, cues, "cues", Required)                                            \
    F(std::string, description, "description", Required)                                           \
    F(std::vector<AvailableAssessmentValue>, availableAssessmentValues,                            \
      "available_assessment_values", Required)                                                     \
    F(bool, isBilateral, "is_bilateral", Required)                                                 \
    F(bool, hasUserData, "", Local)                                                                \
    F(std::string, assessmentQuestion, "assessment_question", Defaulted)                           \
    F(std::string, answeringDirections, "answering_directions", Defaulted)                         \
    F(std::int64_t, subAssessmentOrder, "sub_assessment_order", Defaulted)                         \
    F(std::optional<std::int64_t>, primaryAssessmentId, "primary_assessment_id", Optional)

// One movement assessment as the service describes it. `hasUserData` is not part of the wire
// form: it is false after reading and set by the repository when the user has answered, and
// it is not written (unset optionals are written as null).
class Assessment {
public:
    // Accessors are read-only, so hasUserData is set through copyWith({.hasUserData = true}),
    // which returns a new record and leaves this one unchanged.
    KELU_JSON_RECORD(Assessment, KELU_ASSESSMENT_FIELDS)
};

} // namespace kelu::assessments

// Hashing the value list calls std::hash for each element, so AvailableAssessmentValue needs its
// own specialisation.
KELU_RECORD_HASH(kelu::assessments::Assessment)
