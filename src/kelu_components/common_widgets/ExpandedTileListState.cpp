/*
 * Keeps a list of tile controllers in step with the item count and a second list of those that are
 * open. A tap toggles the tile's controller, then tileToggled closes the others and records the
 * new state. Controllers are children of this object, and the open list holds guarded pointers to
 * them.
 */
#include "ExpandedTileListState.h"

namespace kelu {

ExpandedTileListState::ExpandedTileListState(QObject* parent)
    : QObject(parent) {}

void ExpandedTileListState::setItemCount(int count) {
    // A negative count acts as 0, which removes every controller.
    count = std::max(0, count);
    if (count == itemCount())
        return;
    // Items added later get closed controllers of their own, items removed take theirs along,
    // so an index is never without a controller.
    while (itemCount() < count)
        m_controllers.push_back(new ExpandedTileController(this));
    while (itemCount() > count) {
        ExpandedTileController* last = m_controllers.takeLast();
        // Leaves the open list before deletion, so openedIndexes does not look up a controller
        // that is no longer in the list.
        m_opened.removeAll(last);
        last->deleteLater();
    }
    emit tileControllersChanged();
    emit openedChanged();
}

void ExpandedTileListState::setKey(const QString& key) {
    if (key == m_key)
        return;
    m_key = key;
    // Keeps the count but replaces every controller. The key is stored first, so handlers of the
    // signals sent by rebuild already see the new one.
    rebuild(itemCount());
    emit keyChanged();
}

void ExpandedTileListState::setMaxOpened(int maxOpened) {
    if (maxOpened == m_maxOpened)
        return;
    m_maxOpened = maxOpened;
    emit maxOpenedChanged();
}

void ExpandedTileListState::rebuild(int count) {
    // Deletion waits for the event loop, so QML still holding an old controller during the signals
    // below does not touch a dead object.
    for (ExpandedTileController* controller : std::as_const(m_controllers))
        controller->deleteLater();
    m_controllers.clear();
    m_opened.clear();
    for (int i = 0; i < count; ++i)
        m_controllers.push_back(new ExpandedTileController(this));
    emit tileControllersChanged();
    emit openedChanged();
}

QList<int> ExpandedTileListState::openedIndexes() const {
    QList<int> indexes;
    for (const auto& controller : m_opened)
        if (controller)
            indexes.push_back(static_cast<int>(m_controllers.indexOf(controller.data())));
    return indexes;
}

ExpandedTileController* ExpandedTileListState::controllerAt(int index) const {
    return index >= 0 && index < itemCount() ? m_controllers.at(index) : nullptr;
}

void ExpandedTileListState::tileToggled(int index) {
    ExpandedTileController* tile = controllerAt(index);
    if (!tile)
        return;
    // Forget tiles that were closed some other way, so the count below is of open tiles.
    m_opened.removeIf(
        [](const QPointer<ExpandedTileController>& c) { return !c || !c->isExpanded(); });
    // Takes the tile out before the loop below, which would otherwise collapse it too. For a tile
    // that just closed, this is all that is needed.
    m_opened.removeAll(tile);
    if (tile->isExpanded()) {
        for (const auto& other : std::as_const(m_opened))
            other->collapse();
        // With tile 0 open, opening tile 2 collapses 0 and leaves just 2 here, so openedIndexes
        // gives {2}.
        m_opened.clear();
        m_opened.push_back(tile);
    }
    emit openedChanged();
}

void ExpandedTileListState::tap(int index, bool enabled) {
    ExpandedTileController* tile = controllerAt(index);
    if (!enabled || !tile)
        return;
    // Toggling comes first because tileToggled reads the tile's new state.
    tile->toggle();
    tileToggled(index);
}

} // namespace kelu
