#include "ItemFinder.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace kelu::host {

namespace {
QString itemText(const QQuickItem* item) {
    const QVariant text = item->property("text");
    return text.typeId() == QMetaType::QString ? text.toString() : QString();
}

template<class Pred>
QQuickItem* depthFirst(QQuickItem* item, const Pred& pred) {
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return nullptr;
    if (pred(item))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = depthFirst(child, pred))
            return found;
    return nullptr;
}
} // namespace

bool ItemFinder::isShown(const QQuickItem* item) {
    if (!item || !item->window())
        return false;
    for (const QQuickItem* it = item; it; it = it->parentItem())
        if (!it->isVisible() || it->opacity() <= 0.0)
            return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QQuickItem* content = item->window()->contentItem();
    return centre.x() >= 0 && centre.y() >= 0 && centre.x() < content->width() &&
           centre.y() < content->height();
}

QQuickItem* ItemFinder::findByText(QQuickItem* root, const QString& text) {
    return depthFirst(root, [&](QQuickItem* item) {
        return item->isEnabled() && itemText(item).compare(text, Qt::CaseInsensitive) == 0 &&
               isShown(item);
    });
}

QQuickItem* ItemFinder::findByObjectName(QQuickItem* root, const QString& name) {
    return depthFirst(root, [&](QQuickItem* item) { return item->objectName() == name; });
}

bool ItemFinder::isSettled(const QQuickItem* item) {
    // Stack views run their transitions on animators, which move items without telling; they
    // say so through "busy".
    for (const QQuickItem* it = item; it; it = it->parentItem())
        if (it->property("busy").toBool())
            return false;
    return true;
}

QQuickItem* ItemFinder::findShownByObjectName(QQuickItem* root, const QString& name) {
    return depthFirst(
        root, [&](QQuickItem* item) { return item->objectName() == name && isShown(item); });
}

bool ItemFinder::tap(QQuickItem* item) {
    if (!isShown(item))
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

QStringList ItemFinder::visibleTexts(QQuickItem* root) {
    QStringList texts;
    depthFirst(root, [&](QQuickItem* item) {
        const QString text = itemText(item);
        if (!text.isEmpty() && isShown(item))
            texts << text;
        return false;
    });
    return texts;
}

QStringList ItemFinder::routeNames(QObject* moduleRoot) {
    if (!moduleRoot)
        return {};
    auto* shell = moduleRoot->property("shell").value<QObject*>();
    auto* navigator = shell ? shell->property("navigator").value<QObject*>() : nullptr;
    return navigator ? navigator->property("routeNames").toStringList() : QStringList();
}

} // namespace kelu::host
