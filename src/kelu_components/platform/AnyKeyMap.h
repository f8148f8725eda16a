#pragma once

#include <QList>
#include <QVariant>

#include <utility>

namespace kelu {

// A map value with at least one key that is not a string, as another platform may send one:
// its entries in the order they came. A map whose keys are all strings is a QVariantMap instead.
struct AnyKeyMap {
    QList<std::pair<QVariant, QVariant>> entries;

    bool operator==(const AnyKeyMap&) const = default;
};

} // namespace kelu
