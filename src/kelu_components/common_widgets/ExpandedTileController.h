#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// Whether one expandable tile is open. Every operation notifies, even when the value stays.
class ExpandedTileController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY isExpandedChanged)
public:
    explicit ExpandedTileController(QObject* parent = nullptr);

    bool isExpanded() const { return m_expanded; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void collapse();

signals:
    void isExpandedChanged();

private:
    bool m_expanded = false;
};

} // namespace kelu
