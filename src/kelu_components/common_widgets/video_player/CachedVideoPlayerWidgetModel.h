#pragma once

#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

class VideoController;

// Holds the preview cell of one URL for a CachedVideoPlayerWidget. Every widget of the same URL
// shows the one controller of that cell; the last one to go releases it.
class CachedVideoPlayerWidgetModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    // The initialised, muted, looping kelu::VideoController once Data; null otherwise.
    Q_PROPERTY(QObject* controller READ controller NOTIFY changed)

public:
    enum class Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit CachedVideoPlayerWidgetModel(QObject* parent = nullptr);
    ~CachedVideoPlayerWidgetModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString& url);
    Status status() const { return m_status; }
    QObject* controller() const;
    VideoController* videoController() const { return m_controller.get(); }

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
    std::shared_ptr<VideoController> m_controller;
    bool m_complete = false;
    state::Subscription m_subscription;
};

} // namespace kelu
