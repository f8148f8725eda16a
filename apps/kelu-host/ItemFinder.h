#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace kelu::host {

// Finds items of a Qt Quick scene the way a person sees them.
class ItemFinder {
public:
    // The first visible, enabled item (in scene order) whose text equals `text`, compared
    // without regard to letter case; null when none.
    static QQuickItem* findByText(QQuickItem* root, const QString& text);
    // The first visible item with this objectName; null when none.
    static QQuickItem* findByObjectName(QQuickItem* root, const QString& name);
    // The first item with this objectName that is shown (isShown); null when none.
    static QQuickItem* findShownByObjectName(QQuickItem* root, const QString& name);
    // Whether the item and all its ancestors are visible, opaque and inside the window.
    static bool isShown(const QQuickItem* item);
    // Whether no page transition is running around `item` (a tap during one is dropped).
    static bool isSettled(const QQuickItem* item);
    // Taps the centre of `item` in its window; false when it is not shown.
    static bool tap(QQuickItem* item);
    // Every visible text, for diagnostics.
    static QStringList visibleTexts(QQuickItem* root);
    // Route names of the module's navigator, bottom to top (read from the shell's properties).
    static QStringList routeNames(QObject* moduleRoot);
};

} // namespace kelu::host
