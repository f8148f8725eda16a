#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace kelu::host {

// Finds items of a Qt Quick scene the way a person sees them. "Seen" items belong to the top
// layer: the top-most open popup (a dialog or a sheet) when there is one, otherwise the base
// item given (the module's root), and inside a stack of pages only its current page; they are
// visible, inside the window and not covered by anything drawn over their centre.
class ItemFinder {
public:
    // The top-most open popup of `base`'s window, else `base`.
    static QQuickItem* topLayer(QQuickItem* base);
    // Whether no transition runs in the top layer of `base`: no stack of pages is moving and
    // the popup on top (if any) has finished opening.
    static bool isSettledLayer(QQuickItem* base);
    // The first seen, enabled item (in scene order) whose text or accessible name equals
    // `text`, compared without regard to letter case; null when none.
    static QQuickItem* findByText(QQuickItem* base, const QString& text);
    // The first visible item with this objectName, anywhere; null when none.
    static QQuickItem* findByObjectName(QQuickItem* root, const QString& name);
    // The first item with this objectName that is shown (isShown); null when none.
    static QQuickItem* findShownByObjectName(QQuickItem* root, const QString& name);
    // Whether the item and all its ancestors are visible and opaque, and its centre is inside
    // the window and inside every ancestor that clips.
    static bool isShown(const QQuickItem* item);
    // Whether no page transition is running around `item` (a tap during one is dropped) and
    // the content it belongs to is not still being made under its placeholder (which takes no
    // taps until it is whole).
    static bool isSettled(const QQuickItem* item);
    // Taps the centre of `item` in its window; false when it is not shown.
    static bool tap(QQuickItem* item);
    // How long a drag's moves take unless told: a few frames.
    static constexpr int kDefaultDragMs = 96;
    // The pause between a drag's moves, one frame.
    static constexpr int kDragStepMs = 16;
    // Presses the centre of `item`, moves by `delta` over `durationMs` of real time, one move a
    // frame, holds still a moment (so a list stops where the finger does instead of flinging
    // on) and releases there; `done` runs after the release. The event loop runs meanwhile, so
    // the page draws its frames as under a finger. False, and no call, when it is not shown.
    static bool dragOverTime(QQuickItem* item, QPointF delta, int durationMs,
                             std::function<void()> done);
    // A press at `start` in `window`, `moves` moves of `delta / moves` each `stepMs` apart and a
    // release at the end; with `holdStill` false the release comes with the last move, so a
    // list flings on (a flick). `done` runs after the release.
    static void gesture(QQuickWindow* window, QPointF start, QPointF delta, int moves, int stepMs,
                        bool holdStill, std::function<void()> done);
    // dragOverTime, waiting for the release.
    static bool drag(QQuickItem* item, QPointF delta, int durationMs = kDefaultDragMs);
    // Every seen text, in scene order, each drawn text once (rich text as plain text).
    static QStringList visibleTexts(QQuickItem* base);
    // The seen texts of disabled items (an item is disabled when it or an ancestor is), in
    // scene order: a control that is there but does not take a tap yet.
    static QStringList disabledTexts(QQuickItem* base);
    // Every seen, enabled item that takes a tap (a mouse area whose click, press or double
    // click someone listens to, or a button control), in scene order.
    static QList<QQuickItem*> tapTargets(QQuickItem* base);
    // The first seen text inside `item`, else its accessible name: what a tap target shows.
    static QString shownText(QQuickItem* item);
    // Route names of the module's navigator, bottom to top (read from the shell's properties).
    static QStringList routeNames(QObject* moduleRoot);
    // Whether the shell has launch keys whose pages it has not built yet (it builds them at the
    // next frame).
    static bool rebuildPending(QObject* moduleRoot);
};

} // namespace kelu::host
