#pragma once

#include "RouteDeclaration.h"

#include <QList>

#include <optional>

namespace kelu {

// The pages that can be opened by a name given as text (the host's start page, a dashboard
// tile): the routes every feature declares, gathered here once.
class RouteTable {
public:
    static const QList<RouteDeclaration>& all();
    // The declaration named exactly `name`; null when no feature declares it.
    static const RouteDeclaration* find(const QString& name);
    // The route named `name`, taking from `arguments` the ones its page needs (others are
    // ignored); nothing when no page has that name or a needed argument is missing.
    static std::optional<PageRoute> route(const QString& name, const QVariantMap& arguments = {});
};

} // namespace kelu
