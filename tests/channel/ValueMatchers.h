#pragma once

#include "kelu_components/platform/AnyKeyMap.h"

#include <QList>
#include <QVariant>

#include <cmath>
#include <cstring>

namespace kelu::test {

// Equality that also compares types (QVariant's own == treats int 1 and qlonglong 1 as equal)
// and compares doubles by their bits, so NaN and -0.0 round trips can be checked. A map with
// keys that are not all strings keeps its order, so that is compared too.
inline bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId())
        return false;
    if (a.metaType() == QMetaType::fromType<QList<double>>()) {
        const auto x = a.value<QList<double>>(), y = b.value<QList<double>>();
        return x.size() == y.size() &&
               std::memcmp(x.constData(), y.constData(), size_t(x.size()) * sizeof(double)) == 0;
    }
    if (a.metaType() == QMetaType::fromType<QList<float>>()) {
        const auto x = a.value<QList<float>>(), y = b.value<QList<float>>();
        return x.size() == y.size() &&
               std::memcmp(x.constData(), y.constData(), size_t(x.size()) * sizeof(float)) == 0;
    }
    if (a.metaType() == QMetaType::fromType<AnyKeyMap>()) {
        const auto x = a.value<AnyKeyMap>().entries, y = b.value<AnyKeyMap>().entries;
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameValue(x[i].first, y[i].first) || !sameValue(x[i].second, y[i].second))
                return false;
        return true;
    }
    switch (a.typeId()) {
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList(), y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameValue(x[i], y[i]))
                return false;
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap(), y = b.toMap();
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.cbegin(); it != x.cend(); ++it)
            if (!sameValue(it.value(), y.value(it.key())))
                return false;
        return true;
    }
    default:
        return a == b;
    }
}

} // namespace kelu::test
