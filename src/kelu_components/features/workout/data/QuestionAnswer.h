#pragma once

#include "kelu_api/models/Record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::workout {

#define KELU_QUESTION_ANSWER_FIELDS(F)                                                             \
    F(std::int64_t, id, "id", Required) /* position in its list, or the equipment id */            \
    F(std::int64_t, questionId, "question_id", Required)                                           \
    F(std::string, description, "description", Required)                                           \
    F(std::string, value, "value", Required)                                                       \
    F(bool, selected, "selected", Required)

// One answer of a session-builder question. The builder makes these; the reader exists for
// round trips and is strict about every member.
class QuestionAnswer {
public:
    KELU_JSON_RECORD(QuestionAnswer, KELU_QUESTION_ANSWER_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::QuestionAnswer)
