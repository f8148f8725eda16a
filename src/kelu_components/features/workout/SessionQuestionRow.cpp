/*
 * Builds the tiles of the session builder from the question list, each tile holding its own answer
 * rows. The size of the answer buttons follows from the question's type, while the input
 * controller decides from the whole list and a tile's position whether that tile can be opened.
 */
#include "SessionQuestionRow.h"

#include "kelu_components/features/workout/domain/BuildrSessionInputController.h"

#include <QSizeF>

namespace kelu::workout {

namespace {

// The answer button's size for a question type.
QSizeF answerSizeFor(const std::string& type) {
    // The comparison is exact, case included: "equipment" would not match and would get the 75 by
    // 75 of the types not named here.
    if (type == "Equipment")
        return {140, 40};
    if (type == "Body Area")
        return {350, 53};
    if (type == "Focus")
        return {93, 166};
    return {75, 75};
}

} // namespace

std::vector<SessionQuestionRow> SessionQuestionRow::of(const std::vector<WorkoutQuestion>& list) {
    std::vector<SessionQuestionRow> rows;
    // Goes by index because opens() needs the question's position along with the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const WorkoutQuestion& question = list[i];
        std::vector<SessionAnswerRow> answers;
        // A question without answers still gets its tile, with an empty answer list.
        for (const QuestionAnswer& answer : question.answers())
            answers.emplace_back(SessionAnswerRow::Fields{
                .answerId = answer.id(),
                .description = QString::fromStdString(answer.description()),
                .chosen = answer.selected()});
        // One size serves all answers of a question: for "Focus" the width is 93 and the height
        // 166.
        const QSizeF size = answerSizeFor(question.type());
        rows.emplace_back(
            Fields{.questionId = question.id(),
                   .type = QString::fromStdString(question.type()),
                   .question = QString::fromStdString(question.question()),
                   .icon = QString::fromStdString(question.icon()),
                   .answersSelected = QString::fromStdString(question.answersSelected()),
                   .enabled = BuildrSessionInputController::opens(list, i),
                   .answerWidth = size.width(),
                   .answerHeight = size.height(),
                   .answers = std::move(answers)});
    }
    return rows;
}

} // namespace kelu::workout
