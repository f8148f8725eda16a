/*
 * Keeps the list of open page routes and reports its changes by signals. An operation changes
 * m_routes first and emits afterwards, so a slot reads the new stack. The list holds at least one
 * route: the constructor adds it, and the removing methods stop at the last one.
 */
#include "Navigator.h"

#include <QFileInfo>

namespace kelu {

namespace {
QString noPage(const PageRoute& route) {
    return QStringLiteral("no page is packaged for the route \"%1\"").arg(route.name);
}
} // namespace

Navigator::Navigator(PageRoute initialRoute, QObject* parent)
    : QObject(parent)
    , m_initialRoute(std::move(initialRoute)) {
    m_routes.push_back(m_initialRoute);
    // An initial route without a page stays on the stack, unlike a refused push. No slot can be
    // connected yet, so the failure is only recorded in m_failures.
    if (!m_initialRoute.isValid())
        m_failures << noPage(m_initialRoute);
}

bool Navigator::refuse(const PageRoute& route) {
    if (route.isValid())
        return false;
    m_failures << noPage(route);
    emit failed(m_failures.back());
    return true;
}

QStringList Navigator::routeNames() const {
    QStringList names;
    for (const auto& route : m_routes)
        names << route.name;
    return names;
}

void Navigator::push(const PageRoute& route) {
    if (refuse(route))
        return;
    m_routes.push_back(route);
    emit pushed(route);
    emit stackChanged();
}

void Navigator::pushPage(const QUrl& page, const QVariantMap& properties) {
    PageRoute route;
    route.name = QFileInfo(page.path()).completeBaseName();
    route.page = page;
    route.arguments = properties;
    route.properties = properties;
    push(route);
}

void Navigator::pushReplacement(const PageRoute& route) {
    if (refuse(route))
        return;
    m_routes.back() = route;
    emit replaced(route);
    emit stackChanged();
}

bool Navigator::pop() {
    if (!canPop())
        return false;
    m_routes.pop_back();
    emit popped(1);
    emit stackChanged();
    return true;
}

void Navigator::popUntil(const QString& name) {
    int count = 0;
    // With routes a, b, c and the name a, two routes go and popped(2) is emitted once. A name that
    // is not on the stack pops down to the first route.
    while (m_routes.size() > 1 && m_routes.back().name != name) {
        m_routes.pop_back();
        ++count;
    }
    if (count > 0) {
        emit popped(count);
        emit stackChanged();
    }
}

void Navigator::pageNotCreated(const QString& routeName, bool replacing) {
    m_failures
        << QStringLiteral("the page of the route \"%1\" could not be created").arg(routeName);
    emit failed(m_failures.back());
    // A slot of failed() may have changed the stack, so the top name is compared only now.
    if (!replacing && m_routes.size() > 1 && m_routes.back().name == routeName) {
        m_routes.pop_back();
        emit stackChanged();
    }
}

} // namespace kelu
