/*
 * Declares an earlier answer as a record in which one-sided and two-sided answers share a single
 * type, told apart by which optional fields are set.
 */
#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::assessments {

// The record carries two user ids: `userId` is text, `keluUserId` a number. The three answer
// fields are independent optionals, so the type also allows none or all of them to be set; test
// each one before reading it.
#define KELU_USER_ASSESSMENT_VALUE_FIELDS(F)                                                       \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, userId, "user_id", Required)                                                    \
    F(std::int64_t, keluUserId, "kelu_user_id", Required)                                          \
    F(std::int64_t, partnerId, "partner_id", Required)                                             \
    F(std::int64_t, assessmentId, "assessment_id", Required)                                       \
    F(std::optional<std::string>, value, "value", Optional)                                        \
    F(std::optional<std::string>, leftValue, "left_value", Optional)                               \
    F(std::optional<std::string>, rightValue, "right_value", Optional)

// An answer the user gave earlier: `value` for a one-sided assessment, `leftValue` and
// `rightValue` for a two-sided one.
class UserAssessmentValue {
public:
    KELU_JSON_RECORD(UserAssessmentValue, KELU_USER_ASSESSMENT_VALUE_FIELDS)
};

} // namespace kelu::assessments

KELU_RECORD_HASH(kelu::assessments::UserAssessmentValue)
