#pragma once

#include "UrlCellModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// Holds the cached-file cell of one URL for a CachedVideoPlayer: loading, then the stored file
// (or nothing, when the video streams from the network this time), or failed.
class CachedVideoPlayerViewModel : public kelu::UrlCellModel {
    Q_OBJECT
    QML_ELEMENT
    // The local path of the cache entry; empty when there is none.
    Q_PROPERTY(QString file READ file NOTIFY changed)

public:
    using UrlCellModel::UrlCellModel;

    QString file() const { return m_file; }

protected:
    void bind() override;

private:
    QString m_file;
};

} // namespace kelu
