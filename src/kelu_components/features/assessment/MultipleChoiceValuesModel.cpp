/*
 * Keeps the selection as answer text rather than as a row index, and marks the rows that match it.
 */
#include "MultipleChoiceValuesModel.h"

namespace kelu::assessment {

MultipleChoiceValuesView MultipleChoiceValuesModel::viewOf(const assessments::Assessment& a) {
    const QString video = QString::fromStdString(a.assessmentVideo());
    return MultipleChoiceValuesView({.videoUrl = video, .columns = video.isEmpty() ? 1 : 2});
}

// bind() has just listed the rows unselected. The chosen text is not cleared here, so it is marked
// again after a rebind.
void MultipleChoiceValuesModel::started() {
    show(record() ? viewOf(*record()) : MultipleChoiceValuesView());
    showSelection();
}

void MultipleChoiceValuesModel::setSelectedValue(const QString& value) {
    if (!assign(m_selectedValue, value))
        return;
    emit selectedValueChanged();
    showSelection();
}

void MultipleChoiceValuesModel::showSelection() {
    const QString chosen = m_selectedValue;
    // An empty selection marks no row, not even one whose answer is empty. Rows with the same text
    // are marked together.
    select([&chosen](int, const QString& answer) { return !chosen.isEmpty() && answer == chosen; });
}

void MultipleChoiceValuesModel::press(int index) {
    if (index < 0 || index >= count())
        return;
    setSelectedValue(answerAt(index));
    // Outside the change check of setSelectedValue(), so pressing the chosen answer again reports
    // it again.
    emit valueChanged(m_selectedValue);
}

} // namespace kelu::assessment
