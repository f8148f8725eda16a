#pragma once

#include "kelu_components/state/AsyncNotifierProvider.h"

#include <QString>

#include <memory>

namespace kelu {

class VideoController;

// A muted, looping, playing preview of one URL. Every watcher of the same URL shares the one
// controller; it is disposed when the cell goes (the last preview of the URL went away).
class VideoPlayerNotifier : public state::AsyncNotifier<std::shared_ptr<VideoController>> {
public:
    QCoro::Task<std::shared_ptr<VideoController>> build() override;
};

// One per URL, auto-disposed. Any failure, of the service or of the opening, is
// kelu::Exception("Failed to load video").
extern const state::AsyncNotifierProviderFamily<VideoPlayerNotifier, QString>
    videoPlayerNotifierProvider;

} // namespace kelu
