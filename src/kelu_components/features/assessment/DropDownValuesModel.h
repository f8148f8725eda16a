#pragma once

#include "AnswerValuesModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The drop-down's selection: opening a panel selects its value and reports it; the selected
// panel takes no taps (its row is `selected`), so tapping it again reports nothing.
class DropDownValuesModel : public kelu::assessment::AnswerValuesModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using AnswerValuesModel::AnswerValuesModel;

    // -1 while nothing is selected.
    int selectedIndex() const { return m_selectedIndex; }

    // A panel was opened (or closed: `isExpanded` false, which reports nothing).
    Q_INVOKABLE void panelChanged(int index, bool isExpanded);

protected:
    void started() override { m_selectedIndex = -1; }

private:
    int m_selectedIndex = -1;
};

} // namespace kelu::assessment
