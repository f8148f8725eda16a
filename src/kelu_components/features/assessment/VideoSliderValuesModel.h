#pragma once

#include "kelu_components/state/GuardSource.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {
class VideoController;
}

namespace kelu::assessment {

// The video slider: plays the stored copy of the video when the cache has one, otherwise the
// network address while the download starts (not awaited) for the next showing. The slider runs
// over whole seconds, 0 to the truncated duration; the end of a drag moves the video there and
// reports the whole seconds.
class VideoSliderValuesModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kelu_components/platform/VideoController.h")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString videoUrl READ videoUrl WRITE setVideoUrl NOTIFY videoUrlChanged)
    Q_PROPERTY(kelu::VideoController* controller READ controller NOTIFY changed)
    Q_PROPERTY(bool initialized READ initialized NOTIFY changed)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(int max READ max NOTIFY changed)
    Q_PROPERTY(int position READ value NOTIFY valuePositionChanged)
public:
    explicit VideoSliderValuesModel(QObject* parent = nullptr);
    ~VideoSliderValuesModel() override;

    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString& url);
    VideoController* controller() const;
    bool initialized() const { return m_initialized; }
    qreal aspectRatio() const;
    int max() const;
    int value() const { return m_value; }

    // Whole seconds of a duration, truncated (12.9 s gives 12).
    static int wholeSeconds(qint64 durationMs);

    // The end of a drag at `position` (ignored without a number).
    Q_INVOKABLE void dragCompleted(const QVariant& position);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void videoUrlChanged();
    void changed();
    void valuePositionChanged();
    void valueChanged(const QString& value);

private:
    void initializePlayer();

    QString m_videoUrl;
    bool m_complete = false;
    bool m_initialized = false;
    int m_value = 0;
    std::shared_ptr<VideoController> m_controller;
    // Renewed by every player made: only the newest one's start is shown, and none after the end.
    state::GuardSource m_player;
};

} // namespace kelu::assessment
