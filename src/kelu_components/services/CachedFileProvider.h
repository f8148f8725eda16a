#pragma once

#include "kelu_components/platform/MediaCacheEntry.h"
#include "kelu_components/state/FutureProvider.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace kelu {

class MediaCache;

// The stored entry for `url`, or nothing. A miss starts filling the cache in the background
// (not waited for), so the caller plays from the network now and the next showing is local.
QCoro::Task<std::optional<MediaCacheEntry>> cachedFile(MediaCache& cache, QString url);

// cachedFile(url) once per life of the cell; auto-disposed, so a later watch looks again.
// Fails when the module's media cache cannot be used.
extern const state::FutureProviderFamily<std::optional<MediaCacheEntry>, QString>
    cachedFileProvider;

} // namespace kelu
