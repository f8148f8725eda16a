/*
 * Stores a new URL, announces it, then rebinds; an equal URL does nothing.
 */
#include "UrlCellModel.h"

namespace kelu {

void UrlCellModel::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    rebind();
}

} // namespace kelu
