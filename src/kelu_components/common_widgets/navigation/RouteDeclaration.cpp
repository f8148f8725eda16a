/*
 * Turns a declared page into a route the navigator can push, or into one without a page when the
 * built page's file is not among the application's resources.
 */
#include "RouteDeclaration.h"

#include <QFile>

namespace kelu {

namespace {
const QString kNotBuiltPage = QStringLiteral("qrc:/qt/qml/Kelu/Module/PlaceholderPage.qml");
}

QUrl RouteDeclaration::pageUrl() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Kelu/") + file);
}

QStringList RouteDeclaration::namesIn(QStringView list) {
    list = list.trimmed();
    if (list.startsWith(u'('))
        list = list.sliced(1);
    if (list.endsWith(u')'))
        list.chop(1);
    QStringList names;
    // Blank pieces are skipped, so "()" gives an empty list rather than one empty name.
    for (QStringView name : list.split(u','))
        if (!name.trimmed().isEmpty())
            names << name.trimmed().toString();
    return names;
}

PageRoute RouteDeclaration::route(QVariantMap arguments) const {
    PageRoute route;
    route.name = name;
    route.arguments = std::move(arguments);
    if (page == Page::NotBuiltYet) {
        route.page = QUrl(kNotBuiltPage);
        route.properties = {{QStringLiteral("routeName"), name}};
        return route;
    }
    const QUrl url = pageUrl();
    // QFile knows a resource as ":/qt/..." and not "qrc:/qt/...", so the URL's path is put behind
    // a colon.
    if (QFile::exists(u':' + url.path())) {
        route.page = url;
        route.properties = route.arguments;
    }
    return route;
}

} // namespace kelu
