#pragma once

#include "navigation/Navigator.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace kelu {

class ModuleContext;

// QML's way into the module instance of its engine: the current navigator and leaving.
class ModuleScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(kelu::Navigator* navigator READ navigator NOTIFY navigatorChanged)
public:
    explicit ModuleScope(ModuleContext* context, QObject* parent = nullptr);
    static ModuleScope* create(QQmlEngine* engine, QJSEngine*);
    // The instance of the engine that draws `qmlObject` (creating it when needed).
    static ModuleScope* of(const QObject* qmlObject);
    static ModuleScope* ofEngine(QQmlEngine* engine);

    ModuleContext* context() const { return m_context; }
    Navigator* navigator() const { return m_navigator; }
    void setNavigator(Navigator* navigator);
    // Every page that could not be shown, by any navigator of this module; a screen test fails
    // on any it did not expect.
    QStringList takePageFailures() { return std::exchange(m_pageFailures, {}); }

    // Reports the usage counters to the host and closes the module.
    Q_INVOKABLE void exitSdk();

    // The platform's back on a screen whose own back arrow does more than pop a page: the
    // screen's model (a QML object) gives the action its arrow runs, for as long as it lives.
    void setBackAction(QObject* owner, std::function<void()> action);
    // Runs the back action of the newest owner on show (its item and those above it
    // visible); false when no such screen is shown.
    bool runBackAction();

signals:
    void navigatorChanged();

private:
    void pageFailed(const QString& reason);

    ModuleContext* m_context;
    QPointer<Navigator> m_navigator;
    QStringList m_pageFailures;
    struct BackAction {
        QPointer<QObject> owner;
        std::function<void()> run;
    };
    std::vector<BackAction> m_backActions;
};

} // namespace kelu
