#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace kelu {

// While a modal dialog or sheet is drawn over the module's pages, the pages leave the
// accessibility tree, as they leave a person's reach: a screen reader then reads the dialog
// alone. Every item of the pages that is exposed to assistive technology is marked ignored
// while the dialog shows, and given back when it goes.
class AccessibleModality : public QObject {
    Q_OBJECT
public:
    // `pages`: the module's root item, whose descendants are the pages; `window` draws it and
    // holds the popup layer.
    AccessibleModality(QQuickItem* pages, QQuickWindow* window, QObject* parent = nullptr);
    ~AccessibleModality() override;

    // Whether a modal popup is drawn now.
    bool modalShown() const;

private:
    void watchLayer();
    void scheduleUpdate();
    void update();
    void hidePages();
    void restorePages();

    QPointer<QQuickItem> m_pages;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_overlay;
    QList<QPointer<QObject>> m_ignored;
    bool m_pending = false;
};

} // namespace kelu
