/*
 * Stores the value of the open panel rather than its index, and works out each panel's state by
 * comparing values. A press goes from press() to handlePressed(), which reports other panels
 * sharing the old open value as closed, then changes that value and announces the result.
 * Replacing the list leaves the open value alone, so the same value stays open at its new index.
 */
#include "KeluExpansionPanelListController.h"

namespace kelu {

KeluExpansionPanelListController::KeluExpansionPanelListController(QObject* parent)
    : QObject(parent) {}

void KeluExpansionPanelListController::setValues(const QList<int>& values) {
    if (values == m_values)
        return;
    m_values = values;
    emit valuesChanged();
    emit expandedChanged();
}

QVariant KeluExpansionPanelListController::currentOpenValue() const {
    return m_openValue ? QVariant(*m_openValue) : QVariant();
}

QList<bool> KeluExpansionPanelListController::expanded() const {
    QList<bool> result;
    for (int i = 0; i < m_values.size(); ++i)
        result.push_back(isChildExpanded(i));
    return result;
}

bool KeluExpansionPanelListController::isChildExpanded(int index) const {
    // An empty optional never equals an int, so with nothing open this is false for each index.
    return index >= 0 && index < m_values.size() && m_openValue == m_values.at(index);
}

void KeluExpansionPanelListController::handlePressed(bool isExpanded, int index) {
    if (index < 0 || index >= m_values.size())
        return;
    // With values {1, 2, 3} and 1 open, press(2) emits (0, false), stores 3, then emits
    // expandedChanged and (2, true). The closing callbacks run before the value changes, so
    // listeners still read the old state.
    if (m_openValue) {
        for (int i = 0; i < m_values.size(); ++i)
            if (i != index && m_values.at(i) == *m_openValue)
                emit expansionCallback(i, false);
    }
    if (isExpanded)
        m_openValue.reset();
    else
        m_openValue = m_values.at(index);
    emit expandedChanged();
    emit expansionCallback(index, !isExpanded);
}

void KeluExpansionPanelListController::press(int index) {
    handlePressed(isChildExpanded(index), index);
}

} // namespace kelu
