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

    // A route without a page (its file is not packaged) is refused: the stack stays as it was
    // and `failed` says which route it was.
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
    // The view could not create the page of the route it was given (a page that does not
    // load): a pushed route leaves the stack again, so the stack names only pages that are
    // shown; a replacement is only reported.
    Q_INVOKABLE void pageNotCreated(const QString& routeName, bool replacing = false);

    // What went wrong so far, oldest first (a refused first route included).
    const QStringList& failures() const { return m_failures; }

signals:
    void pushed(const kelu::PageRoute& route);
    void replaced(const kelu::PageRoute& route);
    void popped(int count);
    void stackChanged();
    void failed(const QString& reason);

private:
    bool refuse(const PageRoute& route);

    PageRoute m_initialRoute;
    QStringList m_failures;
    QList<PageRoute> m_routes;
};

} // namespace kelu
