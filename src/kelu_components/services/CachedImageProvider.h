#pragma once

#include "kelu_components/state/FutureProvider.h"

#include <QString>
#include <QUrl>

namespace kelu {

// What to draw for the picture at `url`: the local file of a valid stored copy or of a fresh
// download into the cache; offline, an outdated copy is better than nothing. When the cache's
// folder cannot keep the picture (full, or refused), the network URL itself. Fails when there is
// no copy and the download failed, or the URL is not valid. Auto-disposed.
extern const state::FutureProviderFamily<QUrl, QString> cachedImageProvider;

} // namespace kelu
