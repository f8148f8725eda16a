#pragma once

#include <QDateTime>

#include <functional>

namespace kelu {

// Bounds and validity of a media cache.
struct MediaCacheOptions {
    int maxEntries = 200;
    qint64 maxBytes = 512ll * 1024 * 1024;
    qint64 validityMs = 30ll * 24 * 60 * 60 * 1000; // 30 days
    int maxRedirects = 5;
    // Wall-clock time for validity dates; tests replace it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};

} // namespace kelu
