#include "AccessibleModality.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

namespace kelu {

namespace {
// The object behind an item's "Accessible" attached properties, when the item has one (an
// item without it is not exposed at all).
QObject* accessibleOf(const QQuickItem* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

void collect(QQuickItem* item, QList<QPointer<QObject>>& out) {
    if (QObject* accessible = accessibleOf(item);
        accessible && !accessible->property("ignored").toBool())
        out << accessible;
    for (QQuickItem* child : item->childItems())
        collect(child, out);
}
} // namespace

AccessibleModality::AccessibleModality(QQuickItem* pages, QQuickWindow* window, QObject* parent)
    : QObject(parent)
    , m_pages(pages)
    , m_window(window) {
    // The popup layer is made with the first popup; it joins the window's content while it
    // is still being constructed, so it is looked for on the next turn.
    connect(window->contentItem(), &QQuickItem::childrenChanged, this,
            [this] { QTimer::singleShot(0, this, &AccessibleModality::watchLayer); });
    watchLayer();
}

AccessibleModality::~AccessibleModality() {
    restorePages();
}

void AccessibleModality::watchLayer() {
    if (m_overlay || !m_window)
        return;
    for (QQuickItem* child : m_window->contentItem()->childItems())
        if (child->inherits("QQuickOverlay")) {
            m_overlay = child;
            connect(child, &QQuickItem::childrenChanged, this, &AccessibleModality::scheduleUpdate);
            connect(child, &QQuickItem::visibleChildrenChanged, this,
                    &AccessibleModality::scheduleUpdate);
            scheduleUpdate();
            return;
        }
}

void AccessibleModality::scheduleUpdate() {
    if (!m_overlay)
        return;
    // A popup's own item says when it shows; watch each one once.
    for (QQuickItem* layer : m_overlay->childItems())
        if (!layer->property("keluModalityWatched").toBool()) {
            layer->setProperty("keluModalityWatched", true);
            connect(layer, &QQuickItem::visibleChanged, this, &AccessibleModality::scheduleUpdate);
            connect(layer, &QQuickItem::opacityChanged, this, &AccessibleModality::scheduleUpdate);
        }
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        update();
    });
}

bool AccessibleModality::modalShown() const {
    if (!m_overlay)
        return false;
    for (QQuickItem* layer : m_overlay->childItems()) {
        // A dialog under a page pushed over it stays open but is not drawn.
        const QObject* popup = layer->parent();
        if (layer->inherits("QQuickPopupItem") && layer->isVisible() && layer->opacity() > 0 &&
            popup && popup->property("modal").toBool())
            return true;
    }
    return false;
}

void AccessibleModality::update() {
    if (modalShown())
        hidePages();
    else
        restorePages();
}

void AccessibleModality::hidePages() {
    if (!m_pages)
        return;
    // Items made while the dialog shows (a list filling up behind it) are taken too.
    collect(m_pages, m_ignored);
    for (const QPointer<QObject>& accessible : m_ignored)
        if (accessible)
            accessible->setProperty("ignored", true);
}

void AccessibleModality::restorePages() {
    for (const QPointer<QObject>& accessible : std::exchange(m_ignored, {}))
        if (accessible)
            accessible->setProperty("ignored", false);
}

} // namespace kelu
