#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace kelu {

// A stored file of the media cache.
struct MediaCacheEntry {
    QUrl url;
    QString localPath;  // absolute path of the stored file
    qint64 size = 0;    // bytes
    QDateTime storedAt; // when it was downloaded
    QDateTime validUntil;
    bool expired = false; // past validUntil: still usable, but fetch downloads it again

    bool operator==(const MediaCacheEntry&) const = default;
};

} // namespace kelu
