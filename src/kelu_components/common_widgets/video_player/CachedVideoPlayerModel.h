#pragma once

#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// Holds the cached-file cell of one URL for a CachedVideoPlayer: loading, then the stored file
// (or nothing, when the video streams from the network this time), or an error.
class CachedVideoPlayerModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    // The local path of the cache entry; empty when there is none.
    Q_PROPERTY(QString file READ file NOTIFY changed)

public:
    enum class Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit CachedVideoPlayerModel(QObject* parent = nullptr);
    ~CachedVideoPlayerModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString& url);
    Status status() const { return m_status; }
    QString file() const { return m_file; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void urlChanged();
    void changed();

private:
    void subscribe();
    void refresh();

    QString m_url;
    Status m_status = Status::Loading;
    QString m_file;
    bool m_complete = false;
    state::Subscription m_subscription;
};

} // namespace kelu
