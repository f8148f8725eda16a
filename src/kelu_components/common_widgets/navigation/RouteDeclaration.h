#pragma once

#include "PageRoute.h"

#include <QStringList>

namespace kelu {

// One page as its feature declares it: the name its routes carry, the QML file that shows it
// and the arguments it needs. Features build their routes from these, so a route's name, page
// and arguments are written in one place.
struct RouteDeclaration {
    enum class Page {
        Built,
        // No page exists yet: the route opens a stand-in page that says so.
        NotBuiltYet,
    };

    QString name;
    // The page's file below qrc:/qt/qml/Kelu/, as its QML module packages it.
    QString file;
    // What the page needs to be opened; identifiers are 64-bit integers.
    QStringList argumentNames{};
    Page page = Page::Built;

    // The route with these arguments. A built page whose file is not packaged gives a route
    // without a page, which the navigator refuses (and reports) instead of showing anything.
    PageRoute route(QVariantMap arguments = {}) const;
    // The route with one value for each of `argumentNames`, in their order.
    template<typename... Values>
    PageRoute with(const Values&... values) const {
        Q_ASSERT(qsizetype(sizeof...(Values)) == argumentNames.size());
        QVariantMap arguments;
        qsizetype next = 0;
        (arguments.insert(argumentNames.at(next++), QVariant::fromValue(values)), ...);
        return route(std::move(arguments));
    }
    // The packaged location of `file`, whether or not it exists.
    QUrl pageUrl() const;

    // The names in a parenthesised, comma-separated list: "(serieId, index)" gives both.
    static QStringList namesIn(QStringView list);
};

} // namespace kelu
