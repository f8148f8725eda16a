#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// The drop-down's selection: opening a panel selects its value and reports it; the selected
// panel takes no taps, so tapping it again reports nothing.
class DropDownValuesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    // -1 while nothing is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
public:
    explicit DropDownValuesModel(QObject* parent = nullptr);

    QVariantList values() const { return m_values; }
    void setValues(const QVariantList& values);
    int selectedIndex() const { return m_selectedIndex; }

    Q_INVOKABLE bool canTap(int index) const { return index != m_selectedIndex; }
    // A panel was opened (or closed: `isExpanded` false, which reports nothing).
    Q_INVOKABLE void panelChanged(int index, bool isExpanded);

signals:
    void valuesChanged();
    void selectionChanged();
    void valueChanged(const QString& value);

private:
    QVariantList m_values;
    int m_selectedIndex = -1;
};

} // namespace kelu::assessment
