#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

class VideoController;

// The own controller of a KeluVideoPlayer: the local file when given, else the network URL;
// looping, at the player's default volume, playing as soon as it opens. Disposed with the
// model.
class KeluVideoPlayerViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kelu_components/platform/VideoController.h")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged)
    // The local path of the cache entry; empty for none.
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY sourceChanged)
    // The controller; null before the component completes.
    Q_PROPERTY(kelu::VideoController* controller READ controller NOTIFY controllerChanged)

public:
    explicit KeluVideoPlayerViewModel(QObject* parent = nullptr);
    ~KeluVideoPlayerViewModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString& url);
    QString file() const { return m_file; }
    void setFile(const QString& file);
    VideoController* controller() const { return m_controller.get(); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourceChanged();
    void controllerChanged();

private:
    void createController();

    QString m_url;
    QString m_file;
    bool m_complete = false;
    std::shared_ptr<VideoController> m_controller;
};

} // namespace kelu
