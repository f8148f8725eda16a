#pragma once

#include "CachedImageView.h"
#include "UrlCellModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// What a CachedImage shows: nothing for an empty URL (Ready and `empty`), else the picture
// through the media cache (a valid stored file, or a fresh download into the cache).
class CachedImageViewModel : public kelu::UrlCellModel {
    Q_OBJECT
    QML_ELEMENT
    KELU_VIEW_PROPERTIES(CachedImageView, KELU_CACHED_IMAGE_VIEW_FIELDS)

public:
    using UrlCellModel::UrlCellModel;

    // The image reader could not decode `source`. A stored file is dropped from the cache and
    // fetched again once, for this showing; a second failure stays an error.
    Q_INVOKABLE void pictureFailed();

protected:
    void bind() override;

private:
    bool m_fetchedAgain = false;
};

} // namespace kelu
