#include "ItemFinder.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

namespace kelu::host {

namespace {
// Text.RichText and Text.StyledText (Text.AutoText decides by the text itself).
constexpr int kRichText = 1;
constexpr int kAutoText = 2;
constexpr int kStyledText = 4;

// Lays out a positioner or layout whose children moved or changed size since the last frame.
// The finder judges what the next frame will draw: a person never sees the children of a
// column stacked at its origin, waiting for the polish before that frame.
void polish(const QQuickItem* item) {
    const_cast<QQuickItem*>(item)->ensurePolished();
}

// Polishes the item's ancestors top-down, then the item, so its geometry is the drawn one.
void polishBranch(const QQuickItem* item) {
    QList<const QQuickItem*> branch;
    for (const QQuickItem* it = item; it; it = it->parentItem())
        branch.prepend(it);
    for (const QQuickItem* it : branch)
        polish(it);
}

// The list or grid view whose rows `item` is among (a child of its content), else null.
const QQuickItem* viewOfRow(const QQuickItem* item) {
    const QQuickItem* content = item->parentItem();
    const QQuickItem* view = content ? content->parentItem() : nullptr;
    if (!view || !view->inherits("QQuickItemView") ||
        view->property("contentItem").value<QQuickItem*>() != content)
        return nullptr;
    return view;
}

QQuickItem* viewItemAt(const QQuickItem* view, const char* method, QGenericArgument a,
                       QGenericArgument b = {}) {
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(const_cast<QQuickItem*>(view), method,
                              Q_RETURN_ARG(QQuickItem*, found), a, b);
    return found;
}

// Whether the view holds `item` as the row of a model index (the rows it lays out).
bool isHeldRow(const QQuickItem* view, const QQuickItem* item) {
    const QPointF centre(item->x() + item->width() / 2, item->y() + item->height() / 2);
    const QQuickItem* there =
        viewItemAt(view, "itemAt", Q_ARG(qreal, centre.x()), Q_ARG(qreal, centre.y()));
    if (there == item)
        return true;
    // Nothing held where a row with an area stands: it is not held. Otherwise (another row
    // over it, or no area to find it by) every index is asked.
    if (!there && item->width() > 0 && item->height() > 0)
        return false;
    const int count = view->property("count").toInt();
    for (int i = 0; i < count; ++i)
        if (viewItemAt(view, "itemAtIndex", Q_ARG(int, i)) == item)
            return true;
    return false;
}

// Whether `item`, a row the view holds, lies in the part of the view it draws rows in: its own
// area and the display margins along the way it scrolls. The rows it keeps made beyond that
// (its cache buffer) stand there undrawn.
bool isInDrawnPart(const QQuickItem* view, const QQuickItem* item) {
    const bool grid = view->inherits("QQuickGridView");
    // ListView.Vertical is 2; GridView.FlowLeftToRight (0) scrolls vertically.
    const bool vertical = grid ? view->property("flow").toInt() == 0
                               : view->property("orientation").toInt() == Qt::Vertical;
    // ListView.BottomToTop and Qt.RightToLeft are 1.
    const bool reversed = vertical ? view->property("verticalLayoutDirection").toInt() == 1
                                   : view->property("effectiveLayoutDirection").toInt() == 1;
    qreal before = view->property("displayMarginBeginning").toReal();
    qreal after = view->property("displayMarginEnd").toReal();
    if (reversed)
        std::swap(before, after);
    const QRectF row = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
    const qreal start = vertical ? row.top() : row.left();
    const qreal end = vertical ? row.bottom() : row.right();
    const qreal size = vertical ? view->height() : view->width();
    return end >= -before && start <= size + after;
}

// Whether a list or grid view leaves `item`, one of its children, undrawn while it stays
// visible: a row outside the part it draws, or a row it let go of and keeps for reuse (which
// stands where it last was, inside the view's area too after the list shrank). Its header,
// footer, highlight and section labels are drawn wherever they are.
bool isUndrawnRow(const QQuickItem* item) {
    const QQuickItem* view = viewOfRow(item);
    if (!view)
        return false;
    for (const char* part : {"headerItem", "footerItem", "highlightItem"})
        if (view->property(part).value<QQuickItem*>() == item)
            return false;
    if (isHeldRow(view, item))
        return !isInDrawnPart(view, item);
    // Not held: a row kept for reuse, or a section label. A row keeps the section it had; a
    // label has none of its own.
    const QObject* attached = nullptr;
    for (const QObject* child : item->children())
        if (child->inherits("QQuickItemViewAttached"))
            attached = child;
    if (!attached || attached->property("view").value<QQuickItem*>() != view)
        return false;
    const auto* section = view->property("section").value<QObject*>();
    const bool labels = section && section->property("delegate").value<QObject*>();
    return !labels || !attached->property("section").toString().isEmpty();
}

bool isVisibleItem(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0.0 && !isUndrawnRow(item);
}

// What the item shows as text: its "text" property, as plain text when it is marked up.
QString itemText(const QQuickItem* item) {
    const QVariant value = item->property("text");
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString();
    const QVariant format = item->property("textFormat");
    const int f = format.isValid() ? format.toInt() : 0;
    if (f == kRichText || f == kStyledText || (f == kAutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

// The name a screen reader says for the item (QML's Accessible.name), if it has one.
QString accessibleName(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("name").toString();
    return {};
}

bool drawsText(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") ||
           item->inherits("QQuickTextInput");
}

// Children in the order they are drawn, bottom first.
QList<QQuickItem*> paintOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// The pages of a stack view other than its current one are not seen, even mid-transition.
bool isHiddenPage(const QQuickItem* parent, const QQuickItem* child) {
    if (!parent->inherits("QQuickStackView"))
        return false;
    return parent->property("currentItem").value<QQuickItem*>() != child;
}

bool contains(const QQuickItem* item, QPointF scenePoint) {
    return item->contains(item->mapFromScene(scenePoint));
}

// Whether something of `item`'s subtree paints at the point. Plain items and mouse areas paint
// nothing; neither does a rectangle without a fill (an outline alone is not told apart from
// the default pen, and does not hide what it frames).
bool drawsAt(const QQuickItem* item, QPointF scenePoint) {
    if (!isVisibleItem(item))
        return false;
    // A plain layer (a cached picture of a branch, which may reach past what it holds) paints
    // what its branch paints.
    if (item->inherits("QQuickShaderEffectSource")) {
        const auto* source = item->property("sourceItem").value<QQuickItem*>();
        return source && source != item && drawsAt(source, scenePoint);
    }
    polish(item);
    const bool inside = contains(item, scenePoint);
    if (item->clip() && !inside)
        return false;
    if (inside && (item->flags() & QQuickItem::ItemHasContents)) {
        const bool clear = item->inherits("QQuickRectangle") &&
                           item->property("color").value<QColor>().alpha() == 0;
        if (!clear)
            return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem* child) { return drawsAt(child, scenePoint); });
}

bool isAncestorOrSelf(const QQuickItem* ancestor, const QQuickItem* item) {
    for (const QQuickItem* it = item; it; it = it->parentItem())
        if (it == ancestor)
            return true;
    return false;
}

// Whether `item` is an effect drawing (a copy of) `target`'s own branch: a layer effect such as
// a rounded mask gets the layer as its "source", a drop shadow the item itself, and a plain
// layer (a cached picture of a branch) is itself the source.
bool drawsBranchOf(const QQuickItem* item, const QQuickItem* target) {
    QObject* source = item->inherits("QQuickShaderEffectSource")
                          ? const_cast<QQuickItem*>(item)
                          : item->property("source").value<QObject*>();
    if (source && source->inherits("QQuickShaderEffectSource"))
        source = source->property("sourceItem").value<QObject*>();
    auto* sourceItem = qobject_cast<QQuickItem*>(source);
    return sourceItem && isAncestorOrSelf(sourceItem, target);
}

// Whether anything outside `target`'s own branch paints over its centre, inside `layer`.
bool isCovered(const QQuickItem* layer, const QQuickItem* target) {
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    const QQuickItem* level = layer;
    while (level != target) {
        const QList<QQuickItem*> children = paintOrder(level);
        const QQuickItem* next = nullptr;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (isAncestorOrSelf(*it, target)) {
                next = *it;
                break;
            }
            if (!isHiddenPage(level, *it) && !drawsBranchOf(*it, target) && drawsAt(*it, centre))
                return true;
        }
        if (!next)
            return false;
        level = next;
    }
    return false;
}

// Visits the seen part of `layer`, depth first in scene order, until `visit` returns true.
template<class Visit>
QQuickItem* visitSeen(QQuickItem* item, const Visit& visit) {
    if (!isVisibleItem(item))
        return nullptr;
    polish(item);
    if (visit(item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (isHiddenPage(item, child))
            continue;
        if (QQuickItem* found = visitSeen(child, visit))
            return found;
    }
    return nullptr;
}

template<class Pred>
QQuickItem* depthFirst(QQuickItem* item, const Pred& pred) {
    if (!item || !isVisibleItem(item))
        return nullptr;
    if (pred(item))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = depthFirst(child, pred))
            return found;
    return nullptr;
}

QQuickItem* overlayOf(const QQuickWindow* window) {
    for (QQuickItem* child : window->contentItem()->childItems())
        if (child->inherits("QQuickOverlay"))
            return child;
    return nullptr;
}

bool isSeen(const QQuickItem* layer, const QQuickItem* item) {
    return ItemFinder::isShown(item) && !isCovered(layer, item);
}
} // namespace

QQuickItem* ItemFinder::topLayer(QQuickItem* base) {
    if (!base || !base->window())
        return base;
    QQuickItem* overlay = overlayOf(base->window());
    if (!overlay)
        return base;
    // A dialog hidden under a page pushed over it stays open but is not drawn.
    const QList<QQuickItem*> layers = paintOrder(overlay);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if ((*it)->inherits("QQuickPopupItem") && isVisibleItem(*it))
            return *it;
    return base;
}

bool ItemFinder::isSettledLayer(QQuickItem* base) {
    QQuickItem* layer = topLayer(base);
    if (!layer)
        return true;
    if (layer != base) {
        // The popup says "opened" once its enter transition has finished.
        const QObject* popup = layer->parent();
        if (popup && popup->property("opened").isValid() && !popup->property("opened").toBool())
            return false;
    }
    return !depthFirst(layer, [](const QQuickItem* item) {
        return item->inherits("QQuickStackView") && item->property("busy").toBool();
    });
}

bool ItemFinder::isShown(const QQuickItem* item) {
    if (!item || !item->window())
        return false;
    polishBranch(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Hidden, transparent, or clipped away by an ancestor (a folding panel, a scrolled list).
    for (const QQuickItem* it = item; it; it = it->parentItem())
        if (!isVisibleItem(it) || (it != item && it->clip() && !contains(it, centre)))
            return false;
    const QQuickItem* content = item->window()->contentItem();
    return centre.x() >= 0 && centre.y() >= 0 && centre.x() < content->width() &&
           centre.y() < content->height();
}

QQuickItem* ItemFinder::findByText(QQuickItem* base, const QString& text) {
    QQuickItem* layer = topLayer(base);
    if (!layer)
        return nullptr;
    return visitSeen(layer, [&](QQuickItem* item) {
        if (!item->isEnabled())
            return false;
        const bool named = itemText(item).compare(text, Qt::CaseInsensitive) == 0 ||
                           accessibleName(item).compare(text, Qt::CaseInsensitive) == 0;
        return named && isSeen(layer, item);
    });
}

QQuickItem* ItemFinder::findByObjectName(QQuickItem* root, const QString& name) {
    return depthFirst(root, [&](QQuickItem* item) { return item->objectName() == name; });
}

bool ItemFinder::isSettled(const QQuickItem* item) {
    // Stack views run their transitions on animators, which move items without telling; they
    // say so through "busy", as does a page's content while it is still being made.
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

namespace {
// A finger on the window: a press, moves at their times, a release. Event times follow the
// real clock, so a view judges the speed of the finger as it would a person's.
class Gesture : public QObject {
public:
    Gesture(QQuickWindow* window, QPointF start, QPointF delta, int moves, int stepMs,
            bool holdStill, std::function<void()> done)
        : QObject(window)
        , m_window(window)
        , m_start(start)
        , m_delta(delta)
        , m_moves(std::max(1, moves))
        , m_stepMs(std::max(1, stepMs))
        , m_holdStill(holdStill)
        , m_done(std::move(done)) {}

    void begin() {
        m_clock.start();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, m_start.toPoint(), sinceLast());
        scheduleAt(m_stepMs, [this] { move(); });
    }

private:
    // Milliseconds since the previous event, the step QTest adds to its event time.
    int sinceLast() {
        const qint64 now = m_clock.elapsed();
        const int ms = int(now - m_lastEventMs);
        m_lastEventMs = now;
        return std::max(1, ms);
    }
    // Runs `fn` `atMs` after the press, whatever the lateness of the earlier steps.
    void scheduleAt(qint64 atMs, std::function<void()> fn) {
        QTimer::singleShot(std::max<qint64>(0, atMs - m_clock.elapsed()), Qt::PreciseTimer, this,
                           std::move(fn));
    }
    void move() {
        ++m_moved;
        const QPointF at = m_start + m_delta * m_moved / m_moves;
        QTest::mouseMove(m_window, at.toPoint(), sinceLast());
        if (m_moved < m_moves)
            scheduleAt(qint64(m_moved + 1) * m_stepMs, [this] { move(); });
        else if (m_holdStill)
            scheduleAt(qint64(m_moved) * m_stepMs + kHoldMs, [this] { release(); });
        else
            release();
    }
    void release() {
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, (m_start + m_delta).toPoint(),
                            sinceLast());
        auto done = std::move(m_done);
        deleteLater();
        if (done)
            done();
    }

    static constexpr int kHoldMs = 250;
    QQuickWindow* m_window;
    QPointF m_start;
    QPointF m_delta;
    int m_moves;
    int m_stepMs;
    bool m_holdStill;
    std::function<void()> m_done;
    QElapsedTimer m_clock;
    qint64 m_lastEventMs = 0;
    int m_moved = 0;
};
} // namespace

void ItemFinder::gesture(QQuickWindow* window, QPointF start, QPointF delta, int moves, int stepMs,
                         bool holdStill, std::function<void()> done) {
    // Owned by the window: a window that goes mid-gesture takes it along.
    (new Gesture(window, start, delta, moves, stepMs, holdStill, std::move(done)))->begin();
}

bool ItemFinder::dragOverTime(QQuickItem* item, QPointF delta, int durationMs,
                              std::function<void()> done) {
    if (!isShown(item))
        return false;
    const QPointF start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // At least two moves, so a control passes its drag threshold before the end.
    const int moves = std::max(2, (durationMs + kDragStepMs / 2) / kDragStepMs);
    gesture(item->window(), start, delta, moves, std::max(1, durationMs / moves), true,
            std::move(done));
    return true;
}

bool ItemFinder::drag(QQuickItem* item, QPointF delta, int durationMs) {
    QEventLoop loop;
    bool released = false;
    QPointer<QQuickWindow> window = item ? item->window() : nullptr;
    if (!dragOverTime(item, delta, durationMs, [&] {
            released = true;
            loop.quit();
        }))
        return false;
    // Ends with the window too (the gesture goes with it).
    if (window)
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (!released)
        loop.exec();
    return released;
}

namespace {
// Every seen text of `base`'s top layer whose item `wanted` accepts, in scene order.
template<class Wanted>
QStringList seenTexts(QQuickItem* base, const Wanted& wanted) {
    QStringList texts;
    QQuickItem* layer = ItemFinder::topLayer(base);
    if (!layer)
        return texts;
    visitSeen(layer, [&](QQuickItem* item) {
        if (drawsText(item) && wanted(item)) {
            const QString text = itemText(item);
            if (!text.isEmpty() && isSeen(layer, item))
                texts << text;
        }
        return false;
    });
    return texts;
}
} // namespace

QStringList ItemFinder::visibleTexts(QQuickItem* base) {
    return seenTexts(base, [](const QQuickItem*) { return true; });
}

QStringList ItemFinder::disabledTexts(QQuickItem* base) {
    return seenTexts(base, [](const QQuickItem* item) { return !item->isEnabled(); });
}

QStringList ItemFinder::routeNames(QObject* moduleRoot) {
    if (!moduleRoot)
        return {};
    auto* shell = moduleRoot->property("shell").value<QObject*>();
    auto* navigator = shell ? shell->property("navigator").value<QObject*>() : nullptr;
    return navigator ? navigator->property("routeNames").toStringList() : QStringList();
}

bool ItemFinder::rebuildPending(QObject* moduleRoot) {
    auto* shell = moduleRoot ? moduleRoot->property("shell").value<QObject*>() : nullptr;
    return shell && shell->property("rebuildPending").toBool();
}

namespace {
// QObject asks whether anyone listens to a signal only of itself; reached through a member
// pointer named in a derived class, as the language allows.
struct SignalListeners : QObject {
    static bool any(const QObject* object, const QMetaMethod& signal) {
        return (object->*(&SignalListeners::isSignalConnected))(signal);
    }
};

// Whether a tap on `item` does something: a button control, or a mouse area with a listener
// on its click, press or double click (one without listens only to hold taps back).
bool takesTaps(const QQuickItem* item) {
    if (item->inherits("QQuickAbstractButton"))
        return true;
    // A mouse area's own "enabled" is not the item's.
    if (!item->inherits("QQuickMouseArea") || !item->property("enabled").toBool())
        return false;
    const QMetaObject* meta = item->metaObject();
    for (const char* signal : {"clicked(QQuickMouseEvent*)", "pressed(QQuickMouseEvent*)",
                               "doubleClicked(QQuickMouseEvent*)"}) {
        const int index = meta->indexOfSignal(signal);
        if (index >= 0 && SignalListeners::any(item, meta->method(index)))
            return true;
    }
    return false;
}
} // namespace

QList<QQuickItem*> ItemFinder::tapTargets(QQuickItem* base) {
    QList<QQuickItem*> targets;
    QQuickItem* layer = topLayer(base);
    if (!layer)
        return targets;
    visitSeen(layer, [&](QQuickItem* item) {
        if (!item->isEnabled() || item->width() <= 0 || item->height() <= 0 || !takesTaps(item))
            return false;
        // A mouse area filling its control lies under the control's own content: whether the
        // control is seen is what counts.
        QQuickItem* control = item->parentItem();
        const bool fills = control && item->x() == 0 && item->y() == 0 &&
                           item->width() == control->width() && item->height() == control->height();
        if (isSeen(layer, fills ? control : item))
            targets << item;
        return false;
    });
    return targets;
}

QString ItemFinder::shownText(QQuickItem* item) {
    // A mouse area usually fills the control that draws the text: look from its parent.
    QQuickItem* from =
        item->parentItem() && item->inherits("QQuickMouseArea") ? item->parentItem() : item;
    QString found;
    visitSeen(from, [&](QQuickItem* each) {
        if (drawsText(each) && !itemText(each).isEmpty())
            found = itemText(each);
        return !found.isEmpty();
    });
    return found.isEmpty() ? accessibleName(from) : found;
}

} // namespace kelu::host
