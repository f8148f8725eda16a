/*
 * Declares an offered answer as a record whose one field list serves both the class and its
 * definitions.
 */
#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::assessments {

// `assessmentId` ties the answer to its assessment. `value` is text, so a caller that needs a
// number has to convert it. The image is a plain string, with no absent state apart from its text.
#define KELU_AVAILABLE_ASSESSMENT_VALUE_FIELDS(F)                                                  \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, description, "description", Required)                                           \
    F(std::int64_t, assessmentId, "assessment_id", Required)                                       \
    F(std::string, value, "value", Required)                                                       \
    F(std::string, assessmentValueImage, "assessment_value_image", Defaulted)

// One answer an assessment offers.
class AvailableAssessmentValue {
public:
    KELU_JSON_RECORD(AvailableAssessmentValue, KELU_AVAILABLE_ASSESSMENT_VALUE_FIELDS)
};

} // namespace kelu::assessments

KELU_RECORD_HASH(kelu::assessments::AvailableAssessmentValue)
