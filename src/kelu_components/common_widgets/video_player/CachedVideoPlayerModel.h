#pragma once

#include "UrlCellModel.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// Holds the cached-file cell of one URL for a CachedVideoPlayer: loading, then the stored file
// (or nothing, when the video streams from the network this time), or an error.
class CachedVideoPlayerModel : public kelu::UrlCellModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    // The local path of the cache entry; empty when there is none.
    Q_PROPERTY(QString file READ file NOTIFY changed)

public:
    enum class Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit CachedVideoPlayerModel(QObject* parent = nullptr);
    ~CachedVideoPlayerModel() override;

    Status status() const { return m_status; }
    QString file() const { return m_file; }

signals:
    void changed();

protected:
    state::Subscription listen(ModuleContext& context) override;
    void refresh() override;
    void showMissingContext() override;

private:
    Status m_status = Status::Loading;
    QString m_file;
};

} // namespace kelu
