#pragma once

#include "UrlCellModel.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// What a CachedImage shows: nothing for an empty URL (Ready and `empty`), else the picture
// through the media cache (a valid stored file, or a fresh download into the cache).
class CachedImageViewModel : public kelu::UrlCellModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // What to draw once Ready: a local file, or the network URL when the cache cannot keep it.
    Q_PROPERTY(QUrl source READ source NOTIFY changed)

public:
    using UrlCellModel::UrlCellModel;

    bool empty() const { return url().isEmpty(); }
    QUrl source() const { return m_source; }

    // The image reader could not decode `source`. A stored file is dropped from the cache and
    // fetched again once, for this showing; a second failure stays an error.
    Q_INVOKABLE void pictureFailed();

protected:
    void bind() override;

private:
    QUrl m_source;
    bool m_fetchedAgain = false;
};

} // namespace kelu
