/*
 * Ties QML code to the module context of its engine. Lookups go from an object to its engine and
 * then to the singleton registered there, which create() builds with that engine's context. The
 * current navigator is set from outside, and its page failures are gathered in a list that
 * outlives it.
 */
#include "ModuleScope.h"

#include "kelu_components/services/ExitSdk.h"
#include "kelu_components/services/ModuleContext.h"

#include <QQmlEngine>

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
        // Failures recorded before this call are copied first, since the connection below only
        // brings later ones.
        m_pageFailures += navigator->failures();
        connect(navigator, &Navigator::failed, this,
                [this](const QString& reason) { m_pageFailures << reason; });
    }
    emit navigatorChanged();
}

void ModuleScope::exitSdk() {
    if (m_context)
        exitSDK(m_context->container());
}

} // namespace kelu
