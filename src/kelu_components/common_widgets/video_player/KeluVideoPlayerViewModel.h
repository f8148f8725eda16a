#pragma once

#include "kelu_components/common_widgets/ViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

class VideoController;

// The own controller of a KeluVideoPlayer: the local file when given, else the network URL;
// looping, at the player's default volume, playing as soon as it opens; a new one for a new
// source. Disposed with the model. It watches no cell: the base gives it its module instance.
class KeluVideoPlayerViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kelu_components/platform/VideoController.h")
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged)
    // The local path of the cache entry; empty for none.
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY sourceChanged)
    // The controller; null before the component completes.
    Q_PROPERTY(kelu::VideoController* controller READ controller NOTIFY controllerChanged)

public:
    using ViewModel::ViewModel;
    ~KeluVideoPlayerViewModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString& url);
    QString file() const { return m_file; }
    void setFile(const QString& file);
    VideoController* controller() const { return m_controller.get(); }

signals:
    void sourceChanged();
    void controllerChanged();

protected:
    // Makes the controller for the source now.
    void bind() override;

private:
    QString m_url;
    QString m_file;
    std::shared_ptr<VideoController> m_controller;
};

} // namespace kelu
