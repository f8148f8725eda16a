#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu {

// The radio rule of an expansion panel list: at most one open panel, identified by its value;
// every panel whose value equals the open one's counts as open.
class KeluExpansionPanelListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> values READ values WRITE setValues NOTIFY valuesChanged)
    // The open panel's value, or null when every panel is closed.
    Q_PROPERTY(QVariant currentOpenValue READ currentOpenValue NOTIFY expandedChanged)
    // Whether each panel, by index, is open.
    Q_PROPERTY(QList<bool> expanded READ expanded NOTIFY expandedChanged)
public:
    explicit KeluExpansionPanelListController(QObject* parent = nullptr);

    QList<int> values() const { return m_values; }
    void setValues(const QList<int>& values);
    QVariant currentOpenValue() const;
    QList<bool> expanded() const;

    Q_INVOKABLE bool isChildExpanded(int index) const;
    // A press on panel `index`, which is open now when `isExpanded`.
    Q_INVOKABLE void handlePressed(bool isExpanded, int index);
    // A press on panel `index` as the user makes it.
    Q_INVOKABLE void press(int index);

signals:
    void valuesChanged();
    void expandedChanged();
    // Told the new state of a panel that a press opened or closed.
    void expansionCallback(int index, bool isExpanded);

private:
    QList<int> m_values;
    std::optional<int> m_openValue;
};

} // namespace kelu
