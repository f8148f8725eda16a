/*
 * Stores the URL and has the view-model rebind when it changes.
 */
#include "UrlCellModel.h"

#include "kelu_components/common_widgets/PropertyChange.h"

namespace kelu {

void UrlCellModel::setUrl(const QString& url) {
    changeProperty(this, m_url, url, &UrlCellModel::urlChanged, &UrlCellModel::rebind);
}

} // namespace kelu
