#pragma once

#include "UrlCellModel.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

class VideoController;

// Holds the preview cell of one URL for a CachedVideoPlayerWidget. Every widget of the same URL
// shows the one controller of that cell; the last one to go releases it.
class CachedVideoPlayerWidgetModel : public kelu::UrlCellModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    // The initialised, muted, looping kelu::VideoController once Data; null otherwise.
    Q_PROPERTY(QObject* controller READ controller NOTIFY changed)

public:
    enum class Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit CachedVideoPlayerWidgetModel(QObject* parent = nullptr);
    ~CachedVideoPlayerWidgetModel() override;

    Status status() const { return m_status; }
    QObject* controller() const;
    VideoController* videoController() const { return m_controller.get(); }

signals:
    void changed();

protected:
    state::Subscription listen(ModuleContext& context) override;
    void refresh() override;
    void showMissingContext() override;

private:
    Status m_status = Status::Loading;
    std::shared_ptr<VideoController> m_controller;
};

} // namespace kelu
