#include "RouteDeclaration.h"

#include <QFile>

namespace kelu {

namespace {
const QString kNotBuiltPage = QStringLiteral("qrc:/qt/qml/Kelu/Module/PlaceholderPage.qml");
}

QUrl RouteDeclaration::pageUrl() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Kelu/") + file);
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
    // QFile wants the resource form of the path: qrc:/qt/qml/Kelu/X.qml is looked up as
    // :/qt/qml/Kelu/X.qml.
    if (QFile::exists(u':' + url.path())) {
        route.page = url;
        route.properties = route.arguments;
    }
    return route;
}

} // namespace kelu
