/*
 * Gives QML objects access to their engine's module: the navigator, leaving, and the back actions
 * of screens. Page failures from a navigator are kept in a list and also reported to the context
 * when there is one. Back actions sit in registration order, and runBackAction() walks them from
 * the end.
 */
#include "ModuleScope.h"

#include "kelu_components/services/ExitSdk.h"
#include "kelu_components/services/ModuleContext.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace kelu {

ModuleScope::ModuleScope(ModuleContext* context, QObject* parent)
    : QObject(parent)
    , m_context(context) {}

ModuleScope* ModuleScope::create(QQmlEngine* engine, QJSEngine*) {
    return new ModuleScope(ModuleContext::fromEngine(engine));
}

ModuleScope* ModuleScope::ofEngine(QQmlEngine* engine) {
    if (!engine)
        return nullptr;
    // The module name and version must match the QML registration for the lookup to find the type.
    const int typeId = qmlTypeId("Kelu.Components", 1, 0, "ModuleScope");
    return engine->singletonInstance<ModuleScope*>(typeId);
}

ModuleScope* ModuleScope::of(const QObject* qmlObject) {
    return ofEngine(qmlEngine(qmlObject));
}

void ModuleScope::setNavigator(Navigator* navigator) {
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    if (navigator) {
        // Failures from before this call would never arrive through the connection, so they are
        // replayed first.
        for (const QString& reason : navigator->failures())
            pageFailed(reason);
        connect(navigator, &Navigator::failed, this, &ModuleScope::pageFailed);
    }
    emit navigatorChanged();
}

void ModuleScope::pageFailed(const QString& reason) {
    m_pageFailures << reason;
    if (m_context)
        m_context->reportError({QString::fromLatin1(ModuleError::kPageNotShown), reason, {}, 0});
}

void ModuleScope::exitSdk() {
    if (m_context)
        exitSDK(m_context->container());
}

void ModuleScope::setBackAction(QObject* owner, std::function<void()> action) {
    if (!owner)
        return;
    // Registering again replaces the owner's entry and makes it the newest; an empty action only
    // removes it. Entries of dead owners go too.
    std::erase_if(m_backActions,
                  [owner](const BackAction& a) { return !a.owner || a.owner == owner; });
    if (!action)
        return;
    m_backActions.push_back({owner, std::move(action)});
    // The captured pointer is only compared, since the owner is already being destroyed here.
    connect(owner, &QObject::destroyed, this, [this, owner] {
        std::erase_if(m_backActions,
                      [owner](const BackAction& a) { return !a.owner || a.owner == owner; });
    });
}

namespace {
// Whether the item a QML object was declared in is drawn: a page under another, or a screen
// a loader let go, is not.
bool shown(const QObject* object) {
    // The nearest item up the parent chain decides; isVisible() already accounts for that item's
    // ancestors. An object with no item above it counts as not shown.
    for (const QObject* o = object; o; o = o->parent())
        if (const auto* item = qobject_cast<const QQuickItem*>(o))
            return item->isVisible() && item->window();
    return false;
}
} // namespace

bool ModuleScope::runBackAction() {
    for (auto it = m_backActions.rbegin(); it != m_backActions.rend(); ++it)
        if (it->owner && shown(it->owner)) {
            // A copy: the action may end the screen, and with it its entry.
            const std::function<void()> run = it->run;
            run();
            // Leave the loop at once: the action may have changed the vector, which would
            // invalidate the iterator.
            return true;
        }
    return false;
}

} // namespace kelu
