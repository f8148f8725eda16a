#pragma once

#include "ExpandedTileController.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// The accordion rule of an expandable tile list: one controller per item, all closed at
// first, and at most one tile open. A new `key` starts afresh with closed controllers.
class ExpandedTileListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY tileControllersChanged)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    // Accepted for callers; the list keeps at most one tile open whatever it says.
    Q_PROPERTY(int maxOpened READ maxOpened WRITE setMaxOpened NOTIFY maxOpenedChanged)
    Q_PROPERTY(QList<int> openedIndexes READ openedIndexes NOTIFY openedChanged)
public:
    explicit ExpandedTileListState(QObject* parent = nullptr);

    int itemCount() const { return static_cast<int>(m_controllers.size()); }
    void setItemCount(int count);
    QString key() const { return m_key; }
    void setKey(const QString& key);
    int maxOpened() const { return m_maxOpened; }
    void setMaxOpened(int maxOpened);
    // The open tiles, in the order they were opened.
    QList<int> openedIndexes() const;

    Q_INVOKABLE kelu::ExpandedTileController* controllerAt(int index) const;
    // Runs after tile `index` toggled its own controller: opening it closes the one open before.
    Q_INVOKABLE void tileToggled(int index);
    // A tap on tile `index`: toggles it and applies the rule; a disabled tile does nothing.
    Q_INVOKABLE void tap(int index, bool enabled = true);

signals:
    void tileControllersChanged();
    void keyChanged();
    void maxOpenedChanged();
    void openedChanged();

private:
    void rebuild(int count);

    QList<ExpandedTileController*> m_controllers;
    QList<QPointer<ExpandedTileController>> m_opened;
    QString m_key;
    int m_maxOpened = 1;
};

} // namespace kelu
