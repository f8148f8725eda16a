#pragma once

#include "VideoSliderValuesView.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/state/GuardSource.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu::assessment {

// The video slider: plays the stored copy of the video when the cache has one, otherwise the
// network address while the download starts (not awaited) for the next showing. The slider runs
// over whole seconds, 0 to the truncated duration; the end of a drag moves the video there and
// reports the whole seconds. A new `videoUrl` makes a new player.
class VideoSliderValuesModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kelu_components/platform/VideoController.h")
    KELU_VIEW_PROPERTIES(VideoSliderValuesView, KELU_VIDEO_SLIDER_VALUES_VIEW_FIELDS)
    Q_PROPERTY(QString videoUrl READ videoUrl WRITE setVideoUrl NOTIFY videoUrlChanged)
public:
    using ViewModel::ViewModel;
    ~VideoSliderValuesModel() override;

    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString& url);

    // Whole seconds of a duration, truncated (12.9 s gives 12).
    static int wholeSeconds(qint64 durationMs);
    // What the slider shows for a player (null: none yet) at `position` seconds.
    static VideoSliderValuesView viewOf(VideoController* controller, bool initialized,
                                        int position);

    // The end of a drag at `position` (ignored without a number).
    Q_INVOKABLE void dragCompleted(const QVariant& position);

signals:
    void videoUrlChanged();
    void valueChanged(const QString& value);

protected:
    // Makes the player for the address (nothing is watched).
    void bind() override;

private:
    void releasePlayer();

    QString m_videoUrl;
    std::shared_ptr<VideoController> m_controller;
    // Renewed by every player made: only the newest one's start is shown, and none after the end.
    state::GuardSource m_player;
};

} // namespace kelu::assessment
