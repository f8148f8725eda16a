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
    // The local file to draw once Ready.
    Q_PROPERTY(QUrl source READ source NOTIFY changed)

public:
    using UrlCellModel::UrlCellModel;

    bool empty() const { return url().isEmpty(); }
    QUrl source() const { return m_source; }

protected:
    void bind() override;

private:
    QUrl m_source;
};

} // namespace kelu
