#include "CachedImageViewModel.h"

#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/CachedImageProvider.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

void CachedImageViewModel::bind() {
    if (url().isEmpty()) {
        show(CachedImageView({.empty = true})); // nothing to fetch
        return;
    }
    watch(cachedImageProvider(url()), [this](const QUrl* source) {
        return show(CachedImageView({.source = source ? *source : QUrl()}));
    });
}

void CachedImageViewModel::pictureFailed() {
    if (!source().isLocalFile() || !context())
        return;
    // Decoding is the only check a stored picture gets: bytes that are not one (a cut-off
    // transfer whose length looked right, a damaged file) would otherwise fail at every showing.
    context()->mediaCache().discard(QUrl(url()));
    if (m_fetchedAgain)
        return;
    m_fetchedAgain = true;
    container()->invalidate(cachedImageProvider(url()));
}

} // namespace kelu
