/*
 * Holds one selected index over a list and reports the value when a panel opens; replacing the
 * list drops the selection without a report.
 */
#include "DropDownValuesModel.h"

#include <QVariantMap>

namespace kelu::assessment {

DropDownValuesModel::DropDownValuesModel(QObject* parent)
    : QObject(parent) {}

void DropDownValuesModel::setValues(const QVariantList& values) {
    m_values = values;
    m_selectedIndex = -1;
    emit valuesChanged();
    emit selectionChanged();
}

void DropDownValuesModel::panelChanged(int index, bool isExpanded) {
    // Closing a panel returns here too, so the selection survives it.
    if (!isExpanded || !canTap(index) || index < 0 || index >= m_values.size())
        return;
    m_selectedIndex = index;
    emit selectionChanged();
    emit valueChanged(m_values[index].toMap().value(QStringLiteral("value")).toString());
}

} // namespace kelu::assessment
