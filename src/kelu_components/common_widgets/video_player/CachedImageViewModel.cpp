#include "CachedImageViewModel.h"

#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/CachedImageProvider.h"
#include "kelu_components/services/ModuleContext.h"

namespace kelu {

void CachedImageViewModel::bind() {
    m_source.clear();
    if (url().isEmpty())
        return; // nothing to fetch
    watch(cachedImageProvider(url()),
          [this](const QUrl* source) { return assign(m_source, source ? *source : QUrl()); });
}

void CachedImageViewModel::pictureFailed() {
    if (!m_source.isLocalFile() || !context())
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
