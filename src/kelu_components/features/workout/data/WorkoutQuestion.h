#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/QuestionAnswer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

#define KELU_WORKOUT_QUESTION_FIELDS(F)                                                            \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, question, "question", Required)                                                 \
    F(std::vector<QuestionAnswer>, answers, "answers", Required) /* display order */               \
    F(bool, expanded, "expanded", Required)                                                        \
    F(bool, multipleChoice, "multiple_choice", Required)                                           \
    F(std::string, type, "type", Required) /* the tile title */                                    \
    F(std::string, icon, "icon", Required) /* asset path */                                        \
    F(std::string, answersSelected, "answers_selected", Required)

// One question of the session builder. The builder makes these; the reader exists for round
// trips and is strict about every member.
class WorkoutQuestion {
public:
    KELU_JSON_RECORD(WorkoutQuestion, KELU_WORKOUT_QUESTION_FIELDS)
};

} // namespace kelu::workout

KELU_RECORD_HASH(kelu::workout::WorkoutQuestion)
