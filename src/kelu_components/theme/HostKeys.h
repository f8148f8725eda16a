#pragma once

#include <QString>
#include <QStringList>

namespace kelu {

// The keys a part of the host's theme reads: the `key` of each row of its table, in order.
template<class Rows>
QStringList hostKeysOf(const Rows& rows) {
    QStringList keys;
    for (const auto& row : rows)
        keys << QString::fromLatin1(row.key);
    return keys;
}

} // namespace kelu
