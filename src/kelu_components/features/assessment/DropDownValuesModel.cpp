/*
 * Selects the row of a newly opened panel and reports its answer; closing, reopening the selected
 * panel and indexes outside the rows change nothing.
 */
#include "DropDownValuesModel.h"

namespace kelu::assessment {

void DropDownValuesModel::panelChanged(int index, bool isExpanded) {
    if (!isExpanded || index == m_selectedIndex || index < 0 || index >= count())
        return;
    m_selectedIndex = index;
    select([index](int i, const QString&) { return i == index; });
    emit valueChanged(answerAt(index));
}

} // namespace kelu::assessment
