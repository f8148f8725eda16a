#pragma once

#include "kelu_api/models/Record.h"

#include <QUrl>

namespace kelu {

// What a CachedImage shows: whether its URL is empty (then nothing, and Ready), and what to draw
// once Ready: a local file, or the network URL when the cache cannot keep it.
#define KELU_CACHED_IMAGE_VIEW_FIELDS(F)                                                           \
    F(bool, empty, "", Local)                                                                      \
    F(QUrl, source, "", Local)

class CachedImageView {
public:
    KELU_RECORD(CachedImageView, KELU_CACHED_IMAGE_VIEW_FIELDS)
};

} // namespace kelu
