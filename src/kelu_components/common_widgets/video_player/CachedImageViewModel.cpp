/*
 * Turns the cached picture of one URL into a local file URL; an empty URL watches nothing and has
 * no source.
 */
#include "CachedImageViewModel.h"

#include "kelu_components/services/CachedImageProvider.h"

namespace kelu {

void CachedImageViewModel::bind() {
    m_source.clear();
    if (url().isEmpty())
        return; // nothing to fetch
    watch(cachedImageProvider(url()), [this](const QString* path) {
        return assign(m_source, path ? QUrl::fromLocalFile(*path) : QUrl());
    });
}

} // namespace kelu
