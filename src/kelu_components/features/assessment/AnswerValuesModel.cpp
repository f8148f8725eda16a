/*
 * Lists the answers an assessment offers as rows, marking the chosen ones through a caller's
 * predicate. Binding fills the rows with nothing selected before started() runs, and each later
 * select() rebuilds them all from the current record.
 */
#include "AnswerValuesModel.h"

namespace kelu::assessment {

std::vector<AnswerValueRow>
AnswerValuesModel::rowsOf(const assessments::Assessment& assessment,
                          const std::function<bool(int, const QString&)>& selected) {
    std::vector<AnswerValueRow> rows;
    // The predicate gets the position as well as the text, so two values with the same text can be
    // told apart.
    int index = 0;
    for (const auto& value : assessment.availableAssessmentValues()) {
        const QString answer = QString::fromStdString(value.value());
        rows.push_back(
            AnswerValueRow({.valueId = value.id(),
                            .description = QString::fromStdString(value.description()),
                            .answer = answer,
                            .image = QString::fromStdString(value.assessmentValueImage()),
                            .selected = selected && selected(index, answer)}));
        ++index;
    }
    return rows;
}

void AnswerValuesModel::bind() {
    select({});
    started();
}

QString AnswerValuesModel::answerAt(int index) const {
    // With three rows, 0 to 2 give an answer, while -1 and 3 give an empty string.
    return index >= 0 && index < count() ? m_values.rows()[static_cast<std::size_t>(index)].answer()
                                         : QString();
}

void AnswerValuesModel::select(const std::function<bool(int, const QString&)>& selected) {
    const assessments::Assessment* assessment = record();
    m_values.setRows(assessment ? rowsOf(*assessment, selected) : std::vector<AnswerValueRow>());
}

} // namespace kelu::assessment
