#pragma once

#include "kelu_components/state/FutureProvider.h"

#include <QString>

namespace kelu {

// The local file of the picture at `url`: a valid stored copy, or a fresh download into the
// cache; offline, an outdated copy is better than nothing. Fails when there is no copy, the URL
// is not valid or the module's media cache cannot be used. Auto-disposed.
extern const state::FutureProviderFamily<QString, QString> cachedImageProvider;

} // namespace kelu
