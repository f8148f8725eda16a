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
    // How long an index read or write waits for another process's turn; past it a lookup reads
    // without updating and a store fails (the screen streams instead).
    int lockTimeoutMs = 1000;
    // A partly written file untouched for this long is a leftover of a process that died, not
    // another process's download under way.
    qint64 leftoverAgeMs = 15ll * 60 * 1000;
    // Wall-clock time for validity dates; tests replace it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};

} // namespace kelu
