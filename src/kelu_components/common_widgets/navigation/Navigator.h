#pragma once

#include "PageRoute.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// The module's page stack. The stack is kept here; the shell's StackView follows the signals.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigator belongs to the shell")
    Q_PROPERTY(QStringList routeNames READ routeNames NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
    Q_PROPERTY(kelu::PageRoute initialRoute READ initialRoute CONSTANT)
public:
    explicit Navigator(PageRoute initialRoute, QObject* parent = nullptr);

    const QList<PageRoute>& routes() const { return m_routes; }
    PageRoute initialRoute() const { return m_initialRoute; }
    QStringList routeNames() const;
    int depth() const { return static_cast<int>(m_routes.size()); }
    bool canPop() const { return m_routes.size() > 1; }

    Q_INVOKABLE void push(const kelu::PageRoute& route);
    // Pushes any QML page, named after its file (for tools and previews; pages open each other
    // through Routes).
    Q_INVOKABLE void pushPage(const QUrl& page, const QVariantMap& properties = {});
    // Replaces the top page by `route`.
    Q_INVOKABLE void pushReplacement(const kelu::PageRoute& route);
    // Pops the top page unless it is the only one; returns whether it popped.
    Q_INVOKABLE bool pop();
    // Pops until the top page carries `name` (never the first page).
    Q_INVOKABLE void popUntil(const QString& name);

signals:
    void pushed(const kelu::PageRoute& route);
    void replaced(const kelu::PageRoute& route);
    void popped(int count);
    void stackChanged();

private:
    PageRoute m_initialRoute;
    QList<PageRoute> m_routes;
};

} // namespace kelu
