#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/WorkoutQuestion.h"

#include <QString>

#include <vector>

namespace kelu::workout {

// One answer of a builder question as its button shows it.
#define KELU_SESSION_ANSWER_ROW_FIELDS(F)                                                          \
    F(qint64, answerId, "", Local)                                                                 \
    F(QString, description, "", Local)                                                             \
    F(bool, chosen, "", Local)

class SessionAnswerRow {
public:
    KELU_RECORD(SessionAnswerRow, KELU_SESSION_ANSWER_ROW_FIELDS)
};

// One question of the builder as its tile shows it: title, icon, prompt, the answers chosen,
// whether it can be opened, and its answers with the size of their buttons.
#define KELU_SESSION_QUESTION_ROW_FIELDS(F)                                                        \
    F(qint64, questionId, "", Local)                                                               \
    F(QString, type, "", Local)                                                                    \
    F(QString, question, "", Local)                                                                \
    F(QString, icon, "", Local)                                                                    \
    F(QString, answersSelected, "", Local)                                                         \
    F(bool, enabled, "", Local)                                                                    \
    F(double, answerWidth, "", Local)                                                              \
    F(double, answerHeight, "", Local)                                                             \
    F(std::vector<SessionAnswerRow>, answers, "", Local)

class SessionQuestionRow {
public:
    KELU_RECORD(SessionQuestionRow, KELU_SESSION_QUESTION_ROW_FIELDS)

    // The questions in order; a tile opens once the question before it is answered.
    static std::vector<SessionQuestionRow> of(const std::vector<WorkoutQuestion>& questions);
};

} // namespace kelu::workout
