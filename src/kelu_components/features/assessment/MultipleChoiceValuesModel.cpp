/*
 * Tracks the selection as value text rather than as an index, so a starting selection can be set
 * before or after the list. Only press() emits valueChanged.
 */
#include "MultipleChoiceValuesModel.h"

#include <QVariantMap>

namespace kelu::assessment {

namespace {
QString valueAt(const QVariantList& values, int index) {
    return values[index].toMap().value(QStringLiteral("value")).toString();
}
} // namespace

MultipleChoiceValuesModel::MultipleChoiceValuesModel(QObject* parent)
    : QObject(parent) {}

// The selected text is kept, but selectionChanged is still emitted because isSelected() may answer
// differently for the new entries.
void MultipleChoiceValuesModel::setValues(const QVariantList& values) {
    m_values = values;
    emit valuesChanged();
    emit selectionChanged();
}

void MultipleChoiceValuesModel::setVideoUrl(const QString& url) {
    if (url == m_videoUrl)
        return;
    m_videoUrl = url;
    emit valuesChanged();
}

void MultipleChoiceValuesModel::setSelectedValue(const QString& value) {
    if (value == m_selectedValue)
        return;
    m_selectedValue = value;
    emit selectionChanged();
}

bool MultipleChoiceValuesModel::isSelected(int index) const {
    // Without the empty check, an entry lacking a value would show as selected while nothing is
    // chosen.
    return index >= 0 && index < m_values.size() && !m_selectedValue.isEmpty() &&
           valueAt(m_values, index) == m_selectedValue;
}

void MultipleChoiceValuesModel::press(int index) {
    if (index < 0 || index >= m_values.size())
        return;
    m_selectedValue = valueAt(m_values, index);
    emit selectionChanged();
    emit valueChanged(m_selectedValue);
}

} // namespace kelu::assessment
